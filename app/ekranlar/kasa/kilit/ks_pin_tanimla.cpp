/*
 * Shows the PIN form in a window and waits for its end. A save runs from the window's
 * kaydetIstendi through PinGovdesi::kaydet to KasaPinTanimi, which answers with hataDegisti, shown
 * on the error line, or with tanimlandi, which ends the window with true. The busy state belongs
 * to the window's durum(), so the save and the Enter key go by the same one.
 */
#include "app/ekranlar/kasa/kilit/ks_pin_tanimla.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kilit/kasa_pin_tanimi.h"
#include "app/ekranlar/kasa/ks_diyalog_parcalari.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QLineEdit *pinAlani(const QString &ad, const QString &etiket, QWidget *ust, QVBoxLayout *dizi) {
    auto *baslik = new QLabel(etiket, ust);
    baslik->setFont(dpxYazi(13, QFont::DemiBold));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    dizi->addWidget(baslik);
    auto *alan = new QLineEdit(ust);
    alan->setObjectName(ad);
    alan->setEchoMode(QLineEdit::Password);
    alan->setMaxLength(6);
    // tanimla checks only the length and the match, so this is what keeps letters out. QLineEdit
    // emits returnPressed only for text its validator accepts; {0,6} accepts a short entry too, so
    // Enter on three digits still reaches tanimla and gets its length message.
    alan->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), alan));
    alan->setContextMenuPolicy(Qt::NoContextMenu);
    alan->setFixedHeight(40);
    alan->setFont(dpxYazi(16));
    dizi->addWidget(alan);
    return alan;
}

// The two entries and the error line; the window around it (DpxFormPenceresi) holds the save
// button, its busy label (the state the save runs on), Ctrl+S and the leave guard.
class PinGovdesi : public QWidget {
public:
    PinGovdesi(KasaIstemci &istemci, QWidget *ust = nullptr)
        : QWidget(ust), tanim_(new KasaPinTanimi(istemci.aktarim(), this)) {
        auto *d = dpxDikeyDuzen(this, 8);
        auto *metin =
            new QLabel(QStringLiteral("Kasayı kilitlemek için önce kendinize 6 haneli bir kasa PIN'i "
                                      "tanımlayın. Kilidi bu PIN ile açarsınız."),
                       this);
        metin->setWordWrap(true);
        metin->setFont(dpxYazi(13.5));
        metin->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
        d->addWidget(metin);
        d->addSpacing(6);
        yeni_ = pinAlani(QStringLiteral("ks-pin-yeni"), QStringLiteral("Yeni PIN"), this, d);
        tekrar_ = pinAlani(QStringLiteral("ks-pin-tekrar"), QStringLiteral("PIN tekrar"), this, d);
        hata_ = ksHataSatiri(this);
        connect(tanim_, &KasaPinTanimi::hataDegisti, this,
                [this](const QString &metin) { ksHataGoster(hata_, metin); });
        d->addWidget(hata_);
        setFocusProxy(yeni_);
    }

    KasaPinTanimi *tanim() const { return tanim_; }
    QLineEdit *tekrar() const { return tekrar_; }
    // The coroutine's task is dropped here: QCoro starts it at once and it runs on without an
    // owner, so the outcome comes back by the signals alone.
    void kaydet(DpxFormDurumu &durum) { tanim_->tanimla(durum, yeni_->text(), tekrar_->text()); }
    // Typed digits count as input the leave guard asks about.
    bool kirli() const { return !yeni_->text().isEmpty() || !tekrar_->text().isEmpty(); }

private:
    KasaPinTanimi *tanim_;
    QLineEdit *yeni_ = nullptr;
    QLineEdit *tekrar_ = nullptr;
    QLabel *hata_ = nullptr;
};

} // namespace

QCoro::Task<bool> ksPinTanimla(QWidget *baglam, KasaIstemci &istemci) {
    auto *govde = new PinGovdesi(istemci);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Kasa PIN'i tanımlayın"),
                                          .govde = govde,
                                          .enFazlaGenislik = 400,
                                          .birincilEtiket = QStringLiteral("Tanımla ve kilitle")});
    pencere->setObjectName(QStringLiteral("ks-pin-penceresi"));
    // Focus given to the window goes on to govde and from there to yeni_, the first entry.
    pencere->setFocusProxy(govde);
    const QPointer<PinGovdesi> g(govde);
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    // govde is the context object, so the connection ends with it and g needs no check, unlike in
    // the function above.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde,
                     [g, pencere] { g->kaydet(pencere->durum()); });
    // Enter on the second entry saves, as the cashier expects after typing it.
    QObject::connect(govde->tekrar(), &QLineEdit::returnPressed, pencere, [pencere] {
        // The signal is emitted directly, so a second Enter during a request has to be stopped
        // here.
        if (!pencere->mesgul())
            Q_EMIT pencere->kaydetIstendi();
    });
    QObject::connect(govde->tanim(), &KasaPinTanimi::tanimlandi, pencere,
                     [pencere] { pencere->bitir(true); });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // Only a QVariant that really holds a bool counts. An empty one, or another type that toBool
    // would convert, gives false.
    co_return sonuc.typeId() == QMetaType::Bool &&sonuc.toBool();
}

} // namespace tarvix
