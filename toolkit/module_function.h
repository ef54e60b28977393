#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// A function of one of the program's modules, the libraries it loads on first use so that its
// start-up pays nothing for them: looked for only in lib/quirnax/modules beside the program's own
// folder, in the build tree as in the installed one. The module stays loaded. Null where the
// module or the function is not there, with the reason in failure.
void* ModuleFunction(std::string_view fileName, const char* name, std::string* failure);

} // namespace toolkit
