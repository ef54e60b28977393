// The floor the program's start-up is measured against: a Qt Widgets window of the program's fixed
// size and font, centred on the screen, that draws one text on a silver background and does
// nothing else.
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class BaselineWindow : public QWidget {
public:
    BaselineWindow()
    {
        setFixedSize(640, 465);
        setWindowTitle(QStringLiteral("quirnax baseline"));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        font.setBold(true);
        setFont(font);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        painter.setPen(Qt::black);
        painter.drawText(20, 30, QStringLiteral("Spektrumanalyse an Hf-Mischer-Schaltungen"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BaselineWindow window;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return application.exec();
}
