// The lesson: the menu first (the test window is made when first opened); the program ends with
// the menu.
#include "Lesson.h"

int main(int argc, char** argv)
{
    return shell::RunLesson(argc, argv);
}
