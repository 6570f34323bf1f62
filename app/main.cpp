#include "form1.h"
#include "lesson_fonts.h"
#include "lesson_window.h"
#include "qt_event_pump.h"
#include "tick_counter.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallJapaneseFace();

    Form1 form;
    QtEventPump pump;
    MonotonicTickCounter counter;
    LessonWindow window(form, pump, counter);
    form.Form_Load();
    window.show();
    return QApplication::exec();
}
