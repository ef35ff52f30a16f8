// Holds a file open as another program would (an editor, a virus scanner), sharing it only as
// asked, for the Windows end-to-end run: makes FILE.held once it holds the file, then lets go
// after the seconds given.
// Usage: hold_file FILE none|read|delete SECONDS
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

int main(int argc, char** argv)
{
    const std::map<std::string, DWORD> shareModes = {
        {"none", 0}, {"read", FILE_SHARE_READ}, {"delete", FILE_SHARE_DELETE}};
    if (argc != 4 || shareModes.count(argv[2]) == 0) {
        std::fprintf(stderr, "usage: hold_file FILE none|read|delete SECONDS\n");
        return 2;
    }
    const HANDLE file = CreateFileA(
        argv[1], GENERIC_READ, shareModes.at(argv[2]), nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold_file: can't open %s (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    std::ofstream(std::string(argv[1]) + ".held");
    Sleep(static_cast<DWORD>(std::atoi(argv[3])) * 1000);
    CloseHandle(file);
    return 0;
}
