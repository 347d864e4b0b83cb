#include "motor/motor.h"

#include "motor/eklenti_kaydedici.h"
#include "motor/giris_noktasi.h"
#include "motor/haberci.h"

#include "platform/ayri_cekirdek.h"
#include "platform/konumlama_tablosu.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLibrary>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <latch>
#include <mutex>
#include <thread>

namespace tarvix {

namespace {

// A view that never paints (hidden, zero size) still completes its frame after this long.
constexpr int kKareZamanAsimiMs = 100;

// app.so is loaded once per process and never unloaded: widgets and meta-objects of the
// library may outlive any one engine. The table is never destroyed either, so the libraries stay
// reachable until the process ends.
QLibrary *kutuphaneYukle(const QString &yol, QString *hata) {
    static auto &yuklenenler = *new QHash<QString, QLibrary *>;
    if (QLibrary *var = yuklenenler.value(yol))
        return var;
    auto *kutuphane = new QLibrary(yol);
    if (!kutuphane->load()) {
        if (hata)
            *hata = kutuphane->errorString();
        delete kutuphane;
        return nullptr;
    }
    yuklenenler.insert(yol, kutuphane);
    return kutuphane;
}

// Start-up's workers. Fontconfig, Qt's font database, its plug-in lists and its bus connections
// are thread-safe: a worker loads each while the main thread goes on, and the first use there
// finds it loaded (or waits inside Qt for the worker to finish).
std::jthread &yaziTipiIscisi() { // the font configuration, from before the application exists
    static std::jthread isci;
    return isci;
}

std::jthread &onHazirlikcisi() { // Qt's font database, then the image plug-ins
    static std::jthread isci;
    return isci;
}

std::jthread &veriYoluIscisi() { // the session bus
    static std::jthread isci;
    return isci;
}

// Set once the font configuration is in: what the entry point and the font database wait for.
std::latch &yaziTipleriHazir() {
    static std::latch hazir(1);
    return hazir;
}

void onHazirligiBekle() {
    for (std::jthread *isci : {&onHazirlikcisi(), &veriYoluIscisi(), &yaziTipiIscisi()})
        if (isci->joinable())
            isci->join();
}

void yaziTipleriniBekle() {
    if (yaziTipiIscisi().joinable())
        yaziTipleriHazir().wait();
}

// Qt's accessibility bridge on X11 and Wayland connects to the session bus when the event loop
// starts, and the main thread waits for that connection there; where the session has no bus,
// the attempt to start one costs milliseconds more. Other platforms have no such bridge.
bool erisilebilirlikVeriYoluKullanir() {
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

} // namespace

void Motor::yaziTipleriniBaslat() {
    static std::once_flag bayrak;
    std::call_once(bayrak, [] {
        yaziTipiIscisi() = ayriParcacik([] {
            FcInit();
            yaziTipleriHazir().count_down();
        });
    });
}

void Motor::onHazirlikBaslat() {
    static std::once_flag bayrak;
    std::call_once(bayrak, [] {
        yaziTipleriniBaslat();
        onHazirlikcisi() = ayriParcacik([] {
            // The font database reads the configuration; the theme is its first user.
            yaziTipleriHazir().wait();
            QFontDatabase::families();
            // Reading any picture, even a built-in format, first lists the image plug-ins (their
            // descriptions, read from disk). Asking for a built-in format lists them without
            // loading one; asking what formats there are would load every plug-in, and with the
            // SVG one Qt's SVG module, which the program loads only for its first SVG drawing.
            QBuffer bos;
            QImageReader okuyucu(&bos, "png");
            okuyucu.setAutoDetectImageFormat(false);
            okuyucu.canRead();
        });
        if (erisilebilirlikVeriYoluKullanir())
            veriYoluIscisi() = ayriParcacik([] { QDBusConnection::sessionBus(); });
        // The database, the plug-in list and the bus are the application's: the workers are
        // done before the application goes, on every way out of the program.
        qAddPostRoutine(onHazirligiBekle);
    });
}

class Motor::Baglam final : public MotorBaglami {
public:
    explicit Baglam(Motor *motor) : motor_(motor) {}
    QWidget *kokGorunum() const override { return motor_->gorunum(); }
    Haberci *haberci() const override { return motor_->uygulamaUcu_.get(); }
    EklentiKaydedici &eklentiler() override { return *motor_->eklentiler_; }
    void sonrakiKarede(std::function<void()> geriCagirim) override {
        motor_->sonrakiKarede(std::move(geriCagirim));
    }
    QString girisNoktasi() const override { return motor_->ayarlar_.girisNoktasi; }
    void ilkKareyiErtele() override { motor_->ilkKareyiErtele(); }
    void ilkKareyeIzinVer() override { motor_->ilkKareyeIzinVer(); }

private:
    Motor *motor_;
};

Motor::Motor(Ayarlar ayarlar, QObject *ust)
    : QObject(ust), ayarlar_(std::move(ayarlar)), baglam_(std::make_unique<Baglam>(this)),
      eklentiler_(std::make_unique<EklentiKaydedici>()) {
    auto [sunucu, uygulama] = Haberci::cift();
    sunucuUcu_ = std::move(sunucu);
    uygulamaUcu_ = std::move(uygulama);
    gorunum_ = new QWidget;
    gorunum_->setObjectName(QStringLiteral("motorGorunumu"));
    gorunum_->installEventFilter(this);
}

Motor::~Motor() {
    // The view and everything the application hung on it go with the engine.
    delete gorunum_.data();
}

bool Motor::baslat(QString *hata) {
    // Meanwhile the library loads, the host sets up and the entry point waits for the event loop.
    onHazirlikBaslat();
    const QString yol =
        QDir(ayarlar_.veriKlasoru).absoluteFilePath(QString::fromLatin1(kUygulamaKutuphanesi));
    QString yuklemeHatasi;
    QLibrary *kutuphane = kutuphaneYukle(yol, &yuklemeHatasi);
    if (!kutuphane) {
        if (hata)
            *hata = yuklemeHatasi;
        return false;
    }
    const QFunctionPointer tabloSembolu = kutuphane->resolve(kGirisTablosuSembolu);
    auto tablo = reinterpret_cast<GirisTablosuFonksiyonu>(tabloSembolu);
    if (!tablo) {
        if (hata)
            *hata = QStringLiteral("giriş tablosu yok: ") + yol;
        return false;
    }
    // The library is loaded and relocated, and so is everything it and the program brought (Qt,
    // the C++ and Unicode libraries, the platform plugin): what the loader read to do it need not
    // stay in memory.
    konumlamaTablolariniBirak();
    for (const GirisNoktasi *g = tablo(); g && g->ad; ++g) {
        if (ayarlar_.girisNoktasi == QLatin1String(g->ad)) {
            giris_ = g->fonksiyon;
            break;
        }
    }
    if (!giris_) {
        if (hata)
            *hata = QStringLiteral("giriş noktası yok: ") + ayarlar_.girisNoktasi;
        return false;
    }
    QTimer::singleShot(0, this, &Motor::girisiCalistir);
    return true;
}

void Motor::girisiCalistir() {
    if (calisti_ || !giris_ || !gorunum_)
        return;
    calisti_ = true;
    yaziTipleriniBekle();
    giris_(*baglam_, ayarlar_.argumanlar);
    kareIste();
}

QWidget *Motor::gorunum() const {
    return gorunum_.data();
}

Haberci *Motor::haberci() const {
    return sunucuUcu_.get();
}

EklentiKaydedici &Motor::eklentiler() {
    return *eklentiler_;
}

MotorBaglami &Motor::baglam() {
    return *baglam_;
}

void Motor::sonrakiKarede(std::function<void()> geriCagirim) {
    kareBekleyenler_.push_back(std::move(geriCagirim));
    kareIste();
}

void Motor::ilkKareyiErtele() {
    if (ilkKareVerildi_)
        return;
    ++ertelemeler_;
    QTimer::singleShot(kIlkKareBeklemeSiniriMs, this, [this] {
        if (ertelemeler_ > 0) {
            qWarning().noquote() << "[motor] ilk kare beklemesi süreyi aştı:" << ayarlar_.girisNoktasi;
            ertelemeler_ = 0;
            kareIste();
        }
    });
}

void Motor::ilkKareyeIzinVer() {
    if (ertelemeler_ == 0)
        return;
    if (--ertelemeler_ == 0)
        kareIste();
}

void Motor::kareIste() {
    // The first frame follows the entry point (girisiCalistir asks for it) and any hold the
    // application put on it.
    if (!calisti_ || kareIstendi_ || (!ilkKareVerildi_ && ertelemeler_ > 0))
        return;
    kareIstendi_ = true;
    QTimer::singleShot(0, this, [this] {
        if (gorunum_ && gorunum_->isVisible()) {
            gorunum_->update();
            QTimer::singleShot(kKareZamanAsimiMs, this, [this] {
                if (kareIstendi_)
                    kareTamamlandi();
            });
        } else {
            // A hidden view still produces its frame, as an engine renders before it is shown.
            kareTamamlandi();
        }
    });
}

bool Motor::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == gorunum_ && olay->type() == QEvent::Paint && kareIstendi_)
        QMetaObject::invokeMethod(this, &Motor::kareTamamlandi, Qt::QueuedConnection);
    return QObject::eventFilter(nesne, olay);
}

void Motor::kareTamamlandi() {
    if (!kareIstendi_)
        return;
    kareIstendi_ = false;
    auto bekleyenler = std::move(kareBekleyenler_);
    kareBekleyenler_.clear();
    if (!ilkKareVerildi_) {
        ilkKareVerildi_ = true;
        Q_EMIT ilkKareHazir();
    }
    for (auto &geri : bekleyenler)
        if (geri)
            geri();
}

} // namespace tarvix
