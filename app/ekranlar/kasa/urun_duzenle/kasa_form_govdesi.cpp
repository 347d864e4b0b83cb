#include "app/ekranlar/kasa/urun_duzenle/kasa_form_govdesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"

#include <QPointer>

namespace tarvix {

KasaFormGovdesi::KasaFormGovdesi(QWidget *ust) : QWidget(ust), hata_(new QLabel(this)) {
    hata_->setWordWrap(true);
    hata_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    hata_->setObjectName(QStringLiteral("ks-form-hata"));
    hata_->hide();
}

DpxGirdi *KasaFormGovdesi::alanGirdisi(const QString &anahtar, bool sayisal, const QString &metin, bool odak,
                                       bool esAralikli) {
    auto *g =
        new DpxGirdi({.metin = metin, .sayisal = sayisal, .esAralikli = esAralikli, .otomatikOdak = odak});
    if (!anahtar.isEmpty())
        g->setObjectName(anahtar);
    return g;
}

QStringList KasaFormGovdesi::degerler() const {
    // The kit's tick boxes are drawn, not buttons: their values go beside the text inputs'.
    QStringList d = formAlanDegerleri(this);
    for (const DpxOnayKutusu *k : findChildren<DpxOnayKutusu *>())
        d << (k->deger() ? QStringLiteral("1") : QStringLiteral("0"));
    return d;
}

bool KasaFormGovdesi::mesgul() const {
    return durum().mesgul();
}

DpxFormDurumu &KasaFormGovdesi::durum() const {
    if (durum_)
        return *durum_;
    return *DpxFormDurumu::govdeIcin(const_cast<KasaFormGovdesi *>(this));
}

void KasaFormGovdesi::hataGoster(const QString &metin) {
    hata_->setText(metin);
    hata_->setVisible(!metin.isEmpty());
}

QCoro::Task<KasaFormGovdesi::Kayit::Sonuc> KasaFormGovdesi::gonder(Kayit::Yazma yazma) {
    QPointer<KasaFormGovdesi> ben(this);
    DpxFormDurumu &d = durum();
    if (!d.mesgul()) {
        hataGoster({});
        d.alanHatalariAyarla({});
    }
    // The refusal's text stays the body's red line; only its field errors go under the fields.
    Kayit::Ayar ayar{.reddet = [ben](const QString &metin, const std::optional<KsHata> &hata) {
        if (!ben)
            return;
        ben->hataGoster(metin);
        ben->durum().alanHatalariAyarla(hata ? modulAlanHatalari(*hata)
                                             : QList<std::pair<QString, QString>>());
    }};
    QCoro::Task<Kayit::Sonuc> kayit = Kayit::kaydet(d, std::move(yazma), std::move(ayar));
    co_return co_await std::move(kayit);
}

void KasaFormGovdesi::sonuclandir(const Kayit::Sonuc &s) {
    Q_EMIT kaydetmeBitti();
    if (s.sonuc)
        kapat();
}

void KasaFormGovdesi::kapat() {
    Q_EMIT kaydedildi();
    dpxDiyalogKapat(this, true);
}

QCoro::Task<bool> ksFormGovdesiAc(QWidget *baglam, KasaFormGovdesi *govde, DpxFormPenceresi::Ayar ayar) {
    ayar.govde = govde;
    auto *pencere = new DpxFormPenceresi(std::move(ayar));
    for (const auto &[anahtar, alan] : govde->alanKayitlari())
        pencere->alanKaydet(anahtar, alan);
    govde->durumAyarla(&pencere->durum());
    const QPointer<KasaFormGovdesi> g(govde);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g && !g->mesgul())
            g->kaydet();
    });
    govde->acilisiTut();
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    co_return sonuc.typeId() == QMetaType::Bool &&sonuc.toBool();
}

} // namespace tarvix
