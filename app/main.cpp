#include "app/tquirb.h"
#include "toolkit/form.h"

int main(int argc, char** argv)
{
    toolkit::Application application(argc, argv);
    Tquirb quirb;
    quirb.Show();
    return application.Run();
}
