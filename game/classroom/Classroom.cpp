// Joining keyboard play and the screen reader's names to the game window.
#include "Classroom.h"

#include "AccessibleNames.h"
#include "KeyboardPlay.h"
#include "TarvellaGame.h"

namespace tarvella {

void attachClassroom(TForm1& form)
{
    // Last, so their marks lie over the boards and the question area.
    new KeyboardPlay(&form, form.controls());
    new AccessibleNames(&form, form.controls());
}

} // namespace tarvella
