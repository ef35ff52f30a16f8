#include "shell/Application.hpp"
#include "shell/ProgramFolder.hpp"

int main(int argc, char** argv)
{
    if (!mog::enterProgramFolder(argc > 0 ? argv[0] : ""))
        return 1;
    mog::Application app;
    if (!app.init())
        return 1;
    app.run();
    return 0;
}
