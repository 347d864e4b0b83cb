#include "app/ekranlar/personel/durum_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ogeleri.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/ekranlar/personel/personel_paneli_verisi.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QLabel *yazi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(piksel);
    f.setWeight(agirlik);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Tema::stilRengi(renk)));
    return l;
}

// The window's content and its one send at a time.
class DurumKutusu : public QFrame {
public:
    DurumKutusu(Kapsayici &oturum, KayitGecisi gecis, KayitSatiri kayit, KayitTuru tur)
        : oturum_(oturum), gecis_(std::move(gecis)), kayit_(std::move(kayit)), tur_(std::move(tur)) {
        setObjectName(QStringLiteral("durum-penceresi"));
        setFixedWidth(460);
        setStyleSheet(QStringLiteral("QFrame#durum-penceresi{background:%1;border-radius:16px;}")
                          .arg(Tema::stilRengi(P::beyaz)));
        const bool ret = panelRetHedefi(gecis_.hedef);
        auto *d = new QVBoxLayout(this);
        d->setContentsMargins(20, 16, 20, 18);
        d->setSpacing(12);
        d->addWidget(pencereBasligi(tur_.tekil + QStringLiteral(": ") + gecis_.etiket, this));

        auto *ozet = new QFrame(this);
        ozet->setObjectName(QStringLiteral("durum-ozeti"));
        ozet->setStyleSheet(QStringLiteral("QFrame#durum-ozeti{background:%1;border-radius:10px;}")
                                .arg(Tema::stilRengi(P::gri50)));
        auto *od = new QVBoxLayout(ozet);
        od->setContentsMargins(12, 10, 12, 10);
        od->setSpacing(8);
        auto *ust = new QHBoxLayout;
        ust->setSpacing(10);
        ust->addWidget(prAvatar(kayit_.personelAd, 32, ozet));
        ust->addWidget(prIkiSatir(kayit_.personelAd, kayit_.baslik, {}, ozet), 1);
        if (tur_.tutarli) {
            QLabel *tutar =
                yazi(prTutarMetni(kayit_.tutar, kayit_.tutarGizli), 14, QFont::Bold, P::gri900, ozet);
            tutar->setObjectName(QStringLiteral("durum-tutari"));
            ust->addWidget(tutar);
        }
        od->addLayout(ust);
        auto *adim = new QHBoxLayout;
        adim->setSpacing(8);
        const QString simdiki =
            kayit_.durumEtiket.trimmed().isEmpty() ? tur_.durumEtiketi(kayit_.durum) : kayit_.durumEtiket;
        adim->addWidget(prDurumPili(kayit_.durum, simdiki, {}, ozet));
        adim->addWidget(yazi(QStringLiteral("→"), 13, QFont::Bold, P::gri500, ozet));
        adim->addWidget(prDurumPili(gecis_.hedef, tur_.durumEtiketi(gecis_.hedef), {}, ozet));
        adim->addStretch(1);
        od->addLayout(adim);
        d->addWidget(ozet);

        if (gecis_.tersKayit)
            d->addWidget(
                prSerit(QStringLiteral("Ödeme hareketi silinmez: aynı kasa/banka hesabına ters (giriş) "
                                       "kaydı yazılarak kapatılır."),
                        true, {}, {}, this));
        if (gecis_.hesapGerekir)
            d->addWidget(prSerit(QStringLiteral("Bu adım ödeme hesabı ister; kayıt ekranından yapın."), true,
                                 {}, {}, this));
        not_ = new DpxGirdi({.ipucu = QStringLiteral("İsteğe bağlı (kayıt geçmişine yazılır)")});
        not_->setObjectName(QStringLiteral("durum-notu"));
        d->addWidget(
            new DpxAlan(ret ? QStringLiteral("Neden / not") : QStringLiteral("Not"), false, not_, {}, this));
        hataYeri_ = new QWidget(this);
        new QVBoxLayout(hataYeri_);
        hataYeri_->layout()->setContentsMargins(0, 0, 0, 0);
        d->addWidget(hataYeri_);

        auto *alt = new QHBoxLayout;
        alt->addStretch(1);
        vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç"),
                                .eylem =
                                    [this] {
                                        if (!gonderiliyor_)
                                            dpxDiyalogKapat(this, false);
                                    }},
                               this);
        vazgec_->setObjectName(QStringLiteral("durum-vazgec"));
        alt->addWidget(vazgec_);
        onay_ = new DpxDugme({.etiket = gecis_.etiket,
                              .simge = ret ? kOrgCarpi : kOrgTik,
                              .birincil = true,
                              .eylem = [this] { gonder(); },
                              .tehlike = ret},
                             this);
        onay_->setObjectName(QStringLiteral("durum-onayla"));
        onay_->setEnabled(hazir());
        alt->addWidget(onay_);
        d->addLayout(alt);
    }

    bool gonderiliyor() const { return gonderiliyor_; }

private:
    bool hazir() const { return !gecis_.hesapGerekir; }

    void gonder() {
        if (!hazir() || gonderiliyor_)
            return;
        gonderim();
    }

    QCoro::Task<> gonderim() {
        QPointer<DurumKutusu> ben(this);
        gonderiliyor_ = true;
        onay_->setMesgul(true);
        onay_->setEtiket(QStringLiteral("Gönderiliyor"));
        orgBosalt(hataYeri_);
        Kapsayici *oturum = &oturum_;
        const PrYazim yazim = PersonelIstemci::kayitDurumu(kayit_.id, gecis_.hedef, not_->metin());
        PersonelYazmalar *yazmalar = &personelYazmalarProvider(oturum_);
        std::exception_ptr hata;
        Json zarf;
        try {
            QCoro::Task<Json> gorev = yazmalar->yaz(yazim.yol, yazim.govde);
            zarf = co_await std::move(gorev);
        } catch (...) {
            hata = std::current_exception();
        }
        // A window closed meanwhile (or a signed-out session) is told nothing.
        if (!ben)
            co_return;
        if (!hata) {
            const Json veri = PersonelIstemci::_veri(zarf);
            const std::optional<qint64> nakit = prId(azAlan(veri, "nakit_hareket_id"));
            const std::optional<qint64> ters = prId(azAlan(veri, "ters_hareket_id"));
            QString ikinci;
            if (nakit)
                ikinci = QStringLiteral("Kasa/banka çıkış hareketi #%1 yazıldı.").arg(*nakit);
            else if (ters)
                ikinci = QStringLiteral("Ters (giriş) hareketi #%1 yazıldı.").arg(*ters);
            dpxBildirim(parentWidget() ? parentWidget() : this, PersonelIstemci::_mesaj(zarf, yazim.mesaj),
                        {.alt = ikinci});
            prTazele(*oturum);
            dpxDiyalogKapat(this, true);
            co_return;
        }
        const PersonelHata h = PersonelHata::den(hata);
        gonderiliyor_ = false;
        onay_->setMesgul(false);
        onay_->setEtiket(gecis_.etiket);
        QStringList alanlar;
        for (const auto &[alan, metin] : h.hatalar())
            alanlar << metin;
        QString metin = alanlar.isEmpty() ? h.message() : alanlar.join(u' ');
        if (h.belirsiz()) {
            metin += u' ' + PersonelHata::kListeyiYenile;
            prTazele(*oturum);
        }
        QWidget *serit = prSerit(metin, true, {}, {}, hataYeri_);
        serit->setObjectName(QStringLiteral("durum-hatasi"));
        hataYeri_->layout()->addWidget(serit);
    }

    Kapsayici &oturum_;
    KayitGecisi gecis_;
    KayitSatiri kayit_;
    KayitTuru tur_;
    DpxGirdi *not_;
    QWidget *hataYeri_;
    DpxDugme *vazgec_;
    DpxDugme *onay_;
    bool gonderiliyor_ = false;
};

} // namespace

QCoro::Task<bool> durumPenceresi(QWidget *baglam, Kapsayici &oturum, KayitGecisi gecis, KayitSatiri kayit,
                                 KayitTuru tur) {
    auto *kutu = new DurumKutusu(oturum, std::move(gecis), std::move(kayit), std::move(tur));
    QPointer<DurumKutusu> k(kutu);
    DpxDiyalogAyari ayar{.kapatmaIzni = [k] {
        return !k || !k->gonderiliyor();
    }};
    QCoro::Task<QVariant> pencere = dpxDiyalogAc(baglam, kutu, std::move(ayar));
    const QVariant sonuc = co_await std::move(pencere);
    co_return sonuc.toBool();
}

} // namespace tarvix
