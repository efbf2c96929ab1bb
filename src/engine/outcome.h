#pragma once

namespace pelko {

enum class Outcome { won, lost };

}  // namespace pelko
