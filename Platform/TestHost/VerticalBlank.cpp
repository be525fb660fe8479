// JUCE repaints a window when DXGI reports the monitor's vertical blank. Wine 8 never does, so the panel would freeze
// after its first paint. This is built as a dxgi.dll beside the host, and answers just the calls that JUCE makes.

#define CINTERFACE // Plain tables of functions, in which the slots that nobody calls can stay empty.
#include <dxgi.h>

#include <deque>

namespace
{
constexpr DWORD frameMilliseconds = 16;

/** Everything here lives as long as the DLL, so references need no counting. */
template <typename Table>
Table uncounted()
{
    Table table {};
    table.AddRef = table.Release = [] (auto*) -> ULONG { return 1; };
    return table;
}

struct Output : IDXGIOutput
{
    HMONITOR monitor;
};

IDXGIOutputVtbl outputTable = []
{
    auto table = uncounted<IDXGIOutputVtbl>();

    table.GetDesc = [] (IDXGIOutput* self, DXGI_OUTPUT_DESC* description)
    {
        *description = {};
        description->AttachedToDesktop = TRUE;
        description->Monitor = static_cast<Output*> (self)->monitor;
        return S_OK;
    };

    table.WaitForVBlank = [] (IDXGIOutput*)
    {
        Sleep (frameMilliseconds);
        return S_OK;
    };

    return table;
}();

std::deque<Output>& outputs()
{
    static std::deque<Output> list;

    const auto add = [] (HMONITOR monitor, HDC, RECT*, LPARAM) -> BOOL
    {
        list.push_back ({ { &outputTable }, monitor });
        return TRUE;
    };

    if (list.empty())
        EnumDisplayMonitors (nullptr, nullptr, add, 0);

    return list;
}

IDXGIAdapterVtbl adapterTable = []
{
    auto table = uncounted<IDXGIAdapterVtbl>();

    table.EnumOutputs = [] (IDXGIAdapter*, UINT index, IDXGIOutput** result)
    {
        *result = index < outputs().size() ? &outputs()[index] : nullptr;
        return *result != nullptr ? S_OK : DXGI_ERROR_NOT_FOUND;
    };

    return table;
}();

IDXGIFactoryVtbl factoryTable = []
{
    auto table = uncounted<IDXGIFactoryVtbl>();

    table.EnumAdapters = [] (IDXGIFactory*, UINT index, IDXGIAdapter** result)
    {
        static IDXGIAdapter adapter { &adapterTable };
        *result = index == 0 ? &adapter : nullptr;
        return *result != nullptr ? S_OK : DXGI_ERROR_NOT_FOUND;
    };

    return table;
}();
} // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI CreateDXGIFactory (REFIID, void** result)
{
    static IDXGIFactory factory { &factoryTable };
    *result = &factory;
    return S_OK;
}
