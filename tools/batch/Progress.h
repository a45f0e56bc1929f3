#pragma once

#include <cstdio>
#include <string>

namespace picture_batch {

// Progress of a folder run on the terminal. On a terminal one line is
// redrawn in place (a bar, the count and the picture at work); into a file
// or pipe each picture gets a line of its own, so logs stay readable.
class Progress {
  public:
    Progress(std::FILE* out, std::string tool, int total);

    // Picture number `done` + 1 of the total is being made.
    void Working(int done, const std::string& name);
    // A message of its own (a failure), not overwritten by the next step.
    void Report(const std::string& text);
    // The run is over: the final count.
    void Finish(int made, int failed);

  private:
    void ClearLine();

    std::FILE* out_;
    std::string tool_;
    int total_;
    bool terminal_;
    bool lineOpen_ = false;
};

} // namespace picture_batch
