#pragma once

/** The keys under which hosts store automation and settings. Changing one loses that setting in every saved mix. */
namespace ParameterIds
{
inline constexpr auto preampEnabled = "preampEnabled";
inline constexpr auto mix = "mix";
inline constexpr auto input = "input";
inline constexpr auto output = "output";
inline constexpr auto scale = "scale";
} // namespace ParameterIds

/** The only two values of the scale parameter: the editor's size as a share of its artwork's. */
namespace WindowScale
{
inline constexpr float reduced = 0.65f;
inline constexpr float full = 1.0f;
} // namespace WindowScale
