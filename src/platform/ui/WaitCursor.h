#pragma once

namespace zentro::ui {

// Shows the busy cursor for its lifetime, restored on every exit path. Nests: each guard
// pushes one override cursor and pops exactly that one.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();

    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    bool pushed_;
};

}  // namespace zentro::ui
