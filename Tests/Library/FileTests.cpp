/*
 * Inspects the built library as a Windows file: its exports, imports, version, manifest and
 * pictures. The fixture maps the library afresh for each test and releases it afterwards.
 * Everything read from the mapping starts at its base address: at adds an offset to it, headers
 * and directory use that to find the tables, and resource copies a resource out. The test of the
 * pictures reads the file from disk instead.
 */
#include "BuiltLibrary.h"

#include <gtest/gtest.h>

namespace
{
/** The library mapped into memory without running any of it. */
class LibraryFile : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests need not check the image
    // again.
    void SetUp() override { ASSERT_NE (image, nullptr); }
    ~LibraryFile() override { FreeLibrary (image); }

    // The module handle is the address where the image starts, and its sections lie at their
    // virtual addresses. The offsets stored in the headers and tables can therefore be added as
    // they are, which would not work on the raw bytes of the file.
    template <typename Type>
    const Type* at (DWORD offset) const
    {
        return reinterpret_cast<const Type*> (reinterpret_cast<const char*> (image) + offset);
    }

    const IMAGE_NT_HEADERS64& headers() const
    {
        // The DOS header at offset 0 says where the real headers begin.
        return *at<IMAGE_NT_HEADERS64> (static_cast<DWORD> (at<IMAGE_DOS_HEADER> (0)->e_lfanew));
    }

    // Takes one of the IMAGE_DIRECTORY_ENTRY constants. The entry has to exist, as an address of
    // zero would give the start of the image.
    template <typename Type>
    const Type* directory (int entry) const
    {
        return at<Type> (headers().OptionalHeader.DataDirectory[entry].VirtualAddress);
    }

    /** Empty unless the resource is there in U.S. English. */
    std::string resource (WORD type, WORD id) const
    {
        auto* const found = FindResourceExW (image, MAKEINTRESOURCEW (type), MAKEINTRESOURCEW (id), 1033);
        // The size is passed on because a resource may contain zero bytes, at which a plain C
        // string would end.
        return found == nullptr ? std::string()
                                : std::string (static_cast<const char*> (LockResource (LoadResource (image, found))),
                                               SizeofResource (image, found));
    }

    // The flag keeps Windows from calling the library's entry point and from loading the libraries
    // it imports.
    const HMODULE image =
        LoadLibraryExW (builtLibrary().getFullPathName().toWideCharPointer(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
};
} // namespace

TEST_F (LibraryFile, Is64BitAndExportsExactlyTheSevenEntryPoints)
{
    const auto& exports = *directory<IMAGE_EXPORT_DIRECTORY> (IMAGE_DIRECTORY_ENTRY_EXPORT);
    juce::StringArray names;

    // The table holds offsets, each of which leads to a name. The linker sorts the names, hence
    // the alphabetical order below.
    for (DWORD i = 0; i < exports.NumberOfNames; ++i)
        names.add (at<char> (at<DWORD> (exports.AddressOfNames)[i]));

    EXPECT_EQ (headers().FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_STREQ (at<char> (exports.Name), "Ferrolin.aaxdll");
    // Counts functions rather than names, so one exported by number alone would show up too.
    EXPECT_EQ (exports.NumberOfFunctions, 7u);
    EXPECT_EQ (names.joinIntoString (" "), "ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent "
                                           "ACFRegisterPlugin ACFShutdown ACFStartup");
}

TEST_F (LibraryFile, ImportsOnlyWhatComesWithWindows)
{
    const auto windowsOwn =
        juce::StringArray::fromTokens ("advapi32 comdlg32 dxgi gdi32 imm32 kernel32 msvcrt ole32 oleaut32 "
                                       "shell32 shlwapi user32 version wininet winmm ws2_32 wsock32",
                                       false);

    // The table has no count; an entry without a name ends it.
    for (const auto* import = directory<IMAGE_IMPORT_DESCRIPTOR> (IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name != 0;
         ++import)
    {
        // The case of these names varies, so KERNEL32.dll is looked up as kernel32.
        const auto name = juce::String (at<char> (import->Name)).toLowerCase();
        EXPECT_TRUE (windowsOwn.contains (name.upToLastOccurrenceOf (".dll", false, false))) << name;
    }
}

TEST_F (LibraryFile, CarriesItsVersion)
{
    const auto version = resource (16, 1);
    ASSERT_FALSE (version.empty());

    // The returned pointer leads into version, which must stay alive and unchanged. A missing
    // entry throws, which fails the test instead of reading through null.
    const auto query = [&] (const std::wstring& path)
    {
        void* value = nullptr;
        UINT length = 0;
        return VerQueryValueW (version.data(), path.c_str(), &value, &length)
                   ? value
                   : throw std::runtime_error ("no such entry");
    };

    // 0x10000 has 1 in its upper half and 0 in its lower, for version 1.0. All the fields after
    // the file version must be zero, even the product version, which is given only as a string
    // below.
    const VS_FIXEDFILEINFO onlyTheFileVersion { 0xfeef04bd, 0x10000, 0x10000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ (std::memcmp (query (L"\\"), &onlyTheFileVersion, sizeof (VS_FIXEDFILEINFO)), 0);
    // Language and code page must match the name of the string block below: 1252 is 04E4 in
    // hexadecimal, hence 040904E4.
    EXPECT_EQ (*static_cast<const DWORD*> (query (L"\\VarFileInfo\\Translation")),
               static_cast<DWORD> (MAKELONG (0x0409, 1252)));

    const std::pair<std::wstring, const wchar_t*> strings[] { { L"CompanyName", L"Morvane Audio" },
                                                              { L"FileDescription", L"Ferrolin" },
                                                              { L"FileVersion", L"1.0.0" },
                                                              { L"ProductName", L"Ferrolin" },
                                                              { L"ProductVersion", L"1.0.0" } };

    for (const auto& [key, text] : strings)
        EXPECT_STREQ (static_cast<const wchar_t*> (query (L"\\StringFileInfo\\040904E4\\" + key)), text);
}

TEST_F (LibraryFile, AsksForNoPrivilegesAndForCurrentCommonControls)
{
    const auto manifest = juce::parseXML (juce::String (resource (24, 2)));
    ASSERT_NE (manifest, nullptr);

    // Follows the path down from the root element, whose own name is not part of it. A missing
    // step yields null through to the end, and the text returned then shows up in the failed
    // comparison.
    const auto attribute = [&] (const juce::StringArray& path, const char* name)
    {
        const auto* element = manifest.get();

        for (const auto& tag : path)
            element = element != nullptr ? element->getChildByName (tag) : nullptr;

        return element != nullptr ? element->getStringAttribute (name) : "no such element";
    };

    const juce::StringArray level { "trustInfo", "security", "requestedPrivileges", "requestedExecutionLevel" };
    EXPECT_EQ (attribute (level, "level"), "asInvoker");
    EXPECT_EQ (attribute (level, "uiAccess"), "false");

    const juce::StringArray controls { "dependency", "dependentAssembly", "assemblyIdentity" };
    EXPECT_EQ (attribute (controls, "name"), "Microsoft.Windows.Common-Controls");
    EXPECT_EQ (attribute (controls, "version"), "6.0.0.0");
    EXPECT_EQ (attribute (controls, "processorArchitecture"), "*");
    EXPECT_EQ (attribute (controls, "language"), "*");
}

TEST_F (LibraryFile, HoldsAllSevenPicturesEachInItsOwnRight)
{
    const auto bytesOf = [] (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return std::string (bytes.begin(), bytes.end());
    };

    const auto pictures = juce::File (PICTURES_FOLDER).findChildFiles (juce::File::findFiles, false, "*.png");
    // Without this count an empty folder would pass, as the loop would have nothing to check.
    EXPECT_EQ (pictures.size(), 7);
    auto library = bytesOf (builtLibrary());

    for (const auto& picture : pictures)
    {
        // The picture must be in the library whole and unaltered. Every PNG starts with a byte
        // other than zero, so clearing that byte spoils the copy just found and the next search
        // must find another.
        const auto position = library.find (bytesOf (picture));
        ASSERT_NE (position, std::string::npos) << picture.getFileName();
        library[position] = 0; // Two of them are equal, and must not count one copy twice.
    }
}
