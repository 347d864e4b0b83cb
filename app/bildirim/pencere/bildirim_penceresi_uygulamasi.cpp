#include "app/bildirim/pencere/bildirim_penceresi_uygulamasi.h"

#include "app/bildirim/pencere/bildirim_paneli.h"
#include "app/bildirim/pencere/bildirim_paneli_denetleyici.h"
#include "app/bildirim/pencere/pencere_gunlugu.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "motor/haberci.h"
#include "motor/motor_baglami.h"
#include "platform/bos_bellek.h"
#include "platform/konumlama_tablosu.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace tarvix {

using Json = nlohmann::ordered_json;

namespace {

QString hataMetni(const YontemSonucu &sonuc) {
    if (sonuc.tur == YontemSonucu::Tur::Uygulanmadi)
        return QStringLiteral("kanalın karşısında işleyen yok");
    return sonuc.hataKodu + QStringLiteral(": ") + sonuc.hataMesaji;
}

} // namespace

BildirimPenceresiUygulamasi::BildirimPenceresiUygulamasi(MotorBaglami &baglam)
    : BildirimPenceresiUygulamasi(baglam.kokGorunum(), baglam.haberci()) {}

BildirimPenceresiUygulamasi::BildirimPenceresiUygulamasi(QWidget *kok, Haberci *haberci,
                                                         std::unique_ptr<PanelSaati> saat)
    : QObject(kok), kok_(kok), denetleyici_(new BildirimPaneliDenetleyici(std::move(saat), this)),
      panel_(new BildirimPaneli(denetleyici_, kok)), kanal_(haberci, QString::fromLatin1(kKanal)) {
    kok_->setObjectName(QStringLiteral("BildirimPenceresiUygulamasi"));
    kok_->setWindowTitle(QStringLiteral("Tarvix Bildirim"));
    temayiUygula(kok_);
    QPalette p = kok_->palette();
    p.setColor(QPalette::Window, QColor::fromRgba(Tema::Palet::beyaz));
    kok_->setPalette(p);
    kok_->setAutoFillBackground(true);
    // The popup never takes the keyboard: the user keeps typing where they were.
    kok_->setFocusPolicy(Qt::NoFocus);
    auto *yerlesim = dpxDikeyDuzen(kok_);
    yerlesim->addWidget(panel_);

    connect(denetleyici_, &BildirimPaneliDenetleyici::boyutHazir, this,
            &BildirimPenceresiUygulamasi::boyutBildir);
    connect(denetleyici_, &BildirimPaneliDenetleyici::eylemHazir, this,
            &BildirimPenceresiUygulamasi::eylemGonder);

    // Bind first, then say we are ready: the answer is the last state the centre sent.
    kanal_.isleyiciAta([this](const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
        cagri(yontem, arguman, yanit);
    });
    hazirBildir();
}

BildirimPenceresiUygulamasi::~BildirimPenceresiUygulamasi() = default;

void BildirimPenceresiUygulamasi::hazirBildir() {
    QPointer<BildirimPenceresiUygulamasi> bu = this;
    kanal_.cagir(QStringLiteral("hazir"), nullptr, [bu](const YontemSonucu &sonuc) {
        if (!bu)
            return;
        if (!sonuc.basarili()) {
            bildirimPenceresiYaz(QStringLiteral("hazır bildirilemedi: ") + hataMetni(sonuc));
            return;
        }
        const QString metin =
            sonuc.deger.is_string() ? QString::fromStdString(sonuc.deger.get<std::string>()) : QString();
        bildirimPenceresiYaz(QStringLiteral("hazır (durum %1 bayt)").arg(metin.size()));
        if (!metin.isEmpty())
            bu->denetleyici_->durumAl(metin);
    });
}

void BildirimPenceresiUygulamasi::cagri(const QString &yontem, const Json &arguman,
                                        const YontemYaniti &yanit) {
    if (yontem == QLatin1String("durum") && arguman.is_string())
        denetleyici_->durumAl(QString::fromStdString(arguman.get<std::string>()));
    yanit.basari();
}

// The window's engine and its first card were set up by code that runs once (the engine's start,
// the panel's and the card's building, their first layout and paint), spread over app.so and the
// engine's library, and their passing heap: a reminder due at sign-in shows its card in the
// shell's first seconds, and that all stayed resident for the session. Once the card's entrance
// has played it goes back, as after the program's first frame; what the card and the shell go on
// using comes back from the file as they touch it.
void BildirimPenceresiUygulamasi::ilkKarttanSonraBirak() {
    if (birakildi_)
        return;
    birakildi_ = true;
    QTimer::singleShot(kBirakmaGecikmesiMs, this, [] {
        bosBellegiBirak();
        saltOkunurSayfalariBirak(reinterpret_cast<const void *>(&hataMetni));
        saltOkunurSayfalariBirak(&Haberci::staticMetaObject);
    });
}

void BildirimPenceresiUygulamasi::boyutBildir(double genislik, double yukseklik) {
    if (yukseklik > 0)
        ilkKarttanSonraBirak();
    Json boyut = Json::object();
    boyut["g"] = genislik;
    boyut["y"] = yukseklik;
    kanal_.cagir(QStringLiteral("boyut"), boyut, [](const YontemSonucu &sonuc) {
        if (!sonuc.basarili())
            bildirimPenceresiYaz(QStringLiteral("boyut bildirilemedi: ") + hataMetni(sonuc));
    });
}

void BildirimPenceresiUygulamasi::eylemGonder(const QString &id, const QString &eylem, const Json &veri) {
    Json arguman = Json::object();
    arguman["id"] = id.toStdString();
    arguman["eylem"] = eylem.toStdString();
    if (veri.is_object() && !veri.empty())
        arguman["veri"] = veri;
    kanal_.cagir(QStringLiteral("eylem"), arguman, [](const YontemSonucu &sonuc) {
        if (!sonuc.basarili())
            bildirimPenceresiYaz(QStringLiteral("eylem gönderilemedi: ") + hataMetni(sonuc));
    });
}

} // namespace tarvix
