#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace tarvix {
class Motor;
namespace runner {
class NotificationPopupHost;
}
} // namespace tarvix

namespace tarvix::test {

class TestPencereYonetimi;

// Runs an entry point of the build's app.so in this process, hosted the way the runner hosts
// it: the engine's view fills a top-level window (vertical layout, no margins). For "main" the
// window-management plug-in and the notification window's host are set up too, and the window
// is shown at the first frame unless the arguments hold "--arka-plan". Other entry points get a
// bare, hidden window, as the notification window starts. Needs a QApplication.
class UygulamaBaslatici : public QObject {
    Q_OBJECT
public:
    explicit UygulamaBaslatici(QObject *ust = nullptr);
    ~UygulamaBaslatici() override;

    // False, with hata() telling why, when app.so or the entry point cannot be found. The entry
    // point itself runs on the next turn of the event loop. Starting again ends the last run.
    bool baslat(const QString &girisNoktasi = QStringLiteral("main"), const QStringList &argumanlar = {});
    // Runs the event loop until the engine's first frame (true), or ms have passed.
    bool ilkKareyiBekle(int ms = 5000);
    bool ilkKareGeldi() const { return ilkKare_; }
    QString hata() const { return hata_; }

    Motor *motor() const { return motor_.get(); }
    QWidget *kok() const;     // the engine's view, where the application builds its UI
    QWidget *pencere() const; // the host window
    // Null unless "main" runs.
    TestPencereYonetimi *pencereYonetimi() const { return eklenti_; }
    runner::NotificationPopupHost *bildirimSunucusu() const { return bildirim_.get(); }

    // Ends the run as closing the runner's window does: the notification host, then the engine
    // and the view. Called by the destructor.
    void kapat();

Q_SIGNALS:
    void ilkKareHazir();

private:
    class Pencere;

    std::unique_ptr<Pencere> pencere_;
    std::unique_ptr<Motor> motor_;
    std::unique_ptr<runner::NotificationPopupHost> bildirim_;
    TestPencereYonetimi *eklenti_ = nullptr;
    QString hata_;
    bool ilkKare_ = false;
};

} // namespace tarvix::test
