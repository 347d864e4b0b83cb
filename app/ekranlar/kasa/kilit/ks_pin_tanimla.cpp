#include "app/ekranlar/kasa/kilit/ks_pin_tanimla.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kilit/kasa_pin_tanimi.h"
#include "app/ekranlar/kasa/ks_diyalog_parcalari.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kAnahtar{0xF084, IkonStili::Dolu};
constexpr Ikon kKilit{0xF023, IkonStili::Dolu};

QLineEdit *pinAlani(const QString &ad, const QString &etiket, QWidget *ust, QVBoxLayout *dizi) {
    auto *baslik = new QLabel(etiket, ust);
    baslik->setFont(dpxYazi(13, QFont::DemiBold));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    dizi->addWidget(baslik);
    auto *alan = new QLineEdit(ust);
    alan->setObjectName(ad);
    alan->setEchoMode(QLineEdit::Password);
    alan->setMaxLength(6);
    alan->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), alan));
    alan->setContextMenuPolicy(Qt::NoContextMenu);
    alan->setFixedHeight(40);
    alan->setFont(dpxYazi(16));
    dizi->addWidget(alan);
    return alan;
}

class PinGovdesi : public QWidget {
public:
    PinGovdesi(KasaIstemci &istemci, QWidget *ust = nullptr)
        : QWidget(ust), tanim_(new KasaPinTanimi(istemci.aktarim(), this)) {
        auto *d = new QVBoxLayout(this);
        d->setContentsMargins(20, 16, 20, 16);
        d->setSpacing(8);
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
        connect(tekrar_, &QLineEdit::returnPressed, this, [this] { kaydet(); });
        hata_ = ksHataSatiri(this);
        connect(tanim_, &KasaPinTanimi::hataDegisti, this,
                [this](const QString &metin) { ksHataGoster(hata_, metin); });
        connect(tanim_, &KasaPinTanimi::kaydediyorDegisti, this,
                [this](bool acik) { kaydediyorAyarla(acik); });
        connect(tanim_, &KasaPinTanimi::tanimlandi, this, [this] { dpxDiyalogKapat(this, true); });
        d->addWidget(hata_);
        setFocusProxy(yeni_);

        vazgec_ = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Vazgeç"), .eylem = [this] {
                                                 if (!kaydediyor_)
                                                     dpxDiyalogKapat(this, false);
                                             }});
        vazgec_->setObjectName(QStringLiteral("ks-pin-vazgec"));
        tanimla_ = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Tanımla ve kilitle"),
                                              .simge = kKilit,
                                              .birincil = true,
                                              .eylem = [this] {
                                                  kaydet();
                                              }});
        tanimla_->setObjectName(QStringLiteral("ks-pin-tanimla"));
    }

    DpxDugme *vazgec_ = nullptr;
    DpxDugme *tanimla_ = nullptr;
    bool kaydediyor_ = false;

private:
    void kaydet() { tanim_->tanimla(yeni_->text(), tekrar_->text()); }

    void kaydediyorAyarla(bool acik) {
        kaydediyor_ = acik;
        vazgec_->setEnabled(!acik);
        tanimla_->setEnabled(!acik);
        tanimla_->setEtiket(acik ? QStringLiteral("Kaydediliyor…") : QStringLiteral("Tanımla ve kilitle"));
    }

    KasaPinTanimi *tanim_;
    QLineEdit *yeni_ = nullptr;
    QLineEdit *tekrar_ = nullptr;
    QLabel *hata_ = nullptr;
};

} // namespace

QCoro::Task<bool> ksPinTanimla(QWidget *baglam, KasaIstemci &istemci) {
    auto *govde = new PinGovdesi(istemci);
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Kasa PIN'i tanımlayın");
    ayar.simge = kAnahtar;
    ayar.govde = govde;
    ayar.genislik = 400;
    ayar.eylemler = {govde->vazgec_, govde->tanimla_};
    auto *pencere = new KsPencere(std::move(ayar));
    pencere->setObjectName(QStringLiteral("ks-pin-penceresi"));
    pencere->setFocusProxy(govde);
    QPointer<PinGovdesi> izle(govde);
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.kapatmaIzni = [izle] {
        return !izle || !izle->kaydediyor_;
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
    co_return sonuc.typeId() == QMetaType::Bool &&sonuc.toBool();
}

} // namespace tarvix
