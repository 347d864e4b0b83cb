#pragma once

#include "motor/motor_baglami.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tarvix {

class Haberci;
class EklentiKaydedici;

// One engine: a view, a messenger pair and a plug-in registrar, running one entry point of the
// application library app.so found in the data folder. The library is loaded once per process
// and stays loaded; several engines may run side by side on the main thread.
class Motor : public QObject {
    Q_OBJECT
public:
    struct Ayarlar {
        QString veriKlasoru;                           // holds app.so
        QString girisNoktasi = QStringLiteral("main"); // name in the library's entry table
        QStringList argumanlar;
    };

    static constexpr const char *kUygulamaKutuphanesi = "app.so";

    // Starts, once per process, the loading a first frame waits for and the main thread need not
    // do itself, on workers: the font configuration (yaziTipleriniBaslat, which may come before
    // the application exists), then Qt's font database, the list of image format plug-ins and
    // the session bus the accessibility bridge connects to. baslat starts them, and the first
    // entry point to run waits for the font configuration (the rest goes on beside it); a host
    // starts them as early as it can, to overlap them with its own set-up.
    static void yaziTipleriniBaslat();
    static void onHazirlikBaslat();

    explicit Motor(Ayarlar ayarlar, QObject *ust = nullptr);
    ~Motor() override;

    // Loads the library and finds the entry point; the entry point itself runs on the next turn
    // of the event loop, after the host has placed the view and registered its plug-ins.
    bool baslat(QString *hata = nullptr);
    bool calisiyor() const { return calisti_; }

    QWidget *gorunum() const;
    Haberci *haberci() const; // the host's end
    EklentiKaydedici &eklentiler();
    MotorBaglami &baglam(); // what the entry point gets (tests act as the application)
    void sonrakiKarede(std::function<void()> geriCagirim);
    void ilkKareyiErtele();
    void ilkKareyeIzinVer();

    // How long the application may hold the first frame back before it goes anyway.
    static constexpr int kIlkKareBeklemeSiniriMs = 1000;

Q_SIGNALS:
    void ilkKareHazir();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    class Baglam;
    void girisiCalistir();
    void kareIste();
    void kareTamamlandi();

    Ayarlar ayarlar_;
    std::unique_ptr<Baglam> baglam_;
    QPointer<QWidget> gorunum_;
    std::unique_ptr<Haberci> sunucuUcu_;
    std::unique_ptr<Haberci> uygulamaUcu_;
    std::unique_ptr<EklentiKaydedici> eklentiler_;
    void (*giris_)(MotorBaglami &, const QStringList &) = nullptr;
    std::vector<std::function<void()>> kareBekleyenler_;
    bool kareIstendi_ = false;
    bool calisti_ = false;
    bool ilkKareVerildi_ = false;
    int ertelemeler_ = 0;
};

} // namespace tarvix
