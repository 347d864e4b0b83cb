/*
 * Draws notification cards into the root widget from JSON text that comes over a method channel,
 * either pushed as "durum" or as the answer to "hazir". Each state replaces the whole drawing. A
 * queued step then measures the content and sends "boyut" back when the height differs from the
 * last one sent.
 */
#include "app/bildirim/bildirim_penceresi_uygulamasi.h"

#include "motor/motor_baglami.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using Json = nlohmann::ordered_json;

namespace {

QString metin(const Json &j, const char *anahtar) {
    // The contains check has to come first: operator[] on a const json with an absent key is
    // undefined behaviour.
    if (!j.is_object() || !j.contains(anahtar) || !j[anahtar].is_string())
        return {};
    return QString::fromStdString(j[anahtar].get<std::string>());
}

} // namespace

BildirimPenceresiUygulamasi::BildirimPenceresiUygulamasi(MotorBaglami &baglam)
    : QObject(baglam.kokGorunum()), kok_(baglam.kokGorunum()),
      kanal_(baglam.haberci(), QStringLiteral("zelpa/bildirim/pencere")) {
    kok_->setObjectName(QStringLiteral("BildirimPenceresiUygulamasi"));
    kartlar_ = new QVBoxLayout(kok_);
    kartlar_->setContentsMargins(10, 10, 10, 10);
    kartlar_->setSpacing(8);
    kartlar_->setSizeConstraint(QLayout::SetMinimumSize);

    // Bind first, then say we are ready: the answer is the last state the centre sent.
    kanal_.isleyiciAta([this](const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
        if (yontem == QLatin1String("durum")) {
            // An argument that is not a string becomes empty text, which clears the window.
            ciz(arguman.is_string() ? QString::fromStdString(arguman.get<std::string>()) : QString());
            yanit.basari();
        } else {
            yanit.uygulanmadi();
        }
    });
    // A failed answer still draws, with no cards, so that a first size goes out: sonYukseklik_
    // starts at -1 and 0 differs from it.
    kanal_.cagir(QStringLiteral("hazir"), nullptr, [this](const YontemSonucu &sonuc) {
        if (sonuc.basarili() && sonuc.deger.is_string())
            ciz(QString::fromStdString(sonuc.deger.get<std::string>()));
        else
            ciz(QString());
    });
}

void BildirimPenceresiUygulamasi::ciz(const QString &durumMetni) {
    // takeAt gives up ownership, so the item and its widget are both deleted here; a frame takes
    // its labels with it.
    while (QLayoutItem *oge = kartlar_->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    const QByteArray ham = durumMetni.toUtf8();
    // With exceptions off, empty or broken text gives a discarded value; is_object() is then false
    // and no card is drawn.
    const Json durum = Json::parse(ham.begin(), ham.end(), nullptr, false);
    const Json kartlar = durum.is_object() && durum.contains("kartlar") && durum["kartlar"].is_array()
                             ? durum["kartlar"]
                             : Json::array();
    for (const Json &kart : kartlar) {
        auto *cerceve = new QFrame(kok_);
        cerceve->setObjectName(QStringLiteral("bildirimKarti"));
        cerceve->setFrameShape(QFrame::StyledPanel);
        auto *ic = new QVBoxLayout(cerceve);
        auto *baslik = new QLabel(metin(kart, "baslik"), cerceve);
        QFont yazi = baslik->font();
        yazi.setBold(true);
        baslik->setFont(yazi);
        ic->addWidget(baslik);
        const QString govde = metin(kart, "govde");
        if (!govde.isEmpty()) {
            auto *etiket = new QLabel(govde, cerceve);
            etiket->setWordWrap(true);
            ic->addWidget(etiket);
        }
        kartlar_->addWidget(cerceve);
    }
    const int fazla = durum.is_object() && durum.contains("fazla") && durum["fazla"].is_number_integer()
                          ? durum["fazla"].get<int>()
                          : 0;
    // Without cards the layout must stay empty, because boyutBildir reads an empty layout as
    // height 0.
    if (fazla > 0 && !kartlar.empty())
        kartlar_->addWidget(new QLabel(QStringLiteral("+%1 bildirim daha").arg(fazla), kok_));
    // Report after the layout has settled.
    QTimer::singleShot(0, this, &BildirimPenceresiUygulamasi::boyutBildir);
}

void BildirimPenceresiUygulamasi::boyutBildir() {
    // The 10 pixel margins above and below would give an empty layout a height of 20, hence the
    // separate 0.
    const int yukseklik = kartlar_->count() == 0 ? 0 : kok_->minimumSizeHint().height();
    if (yukseklik == sonYukseklik_)
        return;
    sonYukseklik_ = yukseklik;
    Json boyut = Json::object();
    boyut["g"] = kGenislik;
    boyut["y"] = yukseklik;
    kanal_.cagir(QStringLiteral("boyut"), boyut);
}

} // namespace tarvix
