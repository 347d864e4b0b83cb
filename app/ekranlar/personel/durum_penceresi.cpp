#include "app/ekranlar/personel/durum_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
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
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <nlohmann/json.hpp>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The payout's confirmation: the box and its whole sentence wrapped beside it (the kit's box cuts
// a long label to one line); a click anywhere on the row toggles the box.
class OdemeOnaySatiri : public QWidget {
public:
    OdemeOnaySatiri(const QString &metin, const QString &alt, std::function<void(bool)> degisti, QWidget *ust)
        : QWidget(ust), degisti_(std::move(degisti)) {
        setObjectName(QStringLiteral("odeme-onayi-satiri"));
        setCursor(Qt::PointingHandCursor);
        auto *d = dpxYatayDuzen(this, 8);
        kutu_ = new DpxOnayKutusu(false, QString(), {}, degisti_, this);
        kutu_->setObjectName(QStringLiteral("odeme-onayi"));
        d->addWidget(kutu_, 0, Qt::AlignTop);
        auto *metinler = dpxDikeyDuzen(nullptr, 2);
        metinler->addWidget(prYazi(metin, 13, QFont::Medium, P::gri900, this));
        metinler->addWidget(prYazi(alt, 11, QFont::Normal, P::gri500, this));
        d->addLayout(metinler, 1);
    }
    DpxOnayKutusu *kutu() const { return kutu_; }

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override {
        QWidget::mouseReleaseEvent(olay);
        if (!isEnabled())
            return;
        kutu_->setDeger(!kutu_->deger());
        if (degisti_)
            degisti_(kutu_->deger());
    }

private:
    std::function<void(bool)> degisti_;
    DpxOnayKutusu *kutu_;
};

using DurumKaydi = FormKaydi<Json, PersonelHata>;

// The window's content and its one send at a time.
class DurumKutusu : public QFrame {
public:
    DurumKutusu(Kapsayici &oturum, KayitGecisi gecis, KayitSatiri kayit, KayitTuru tur)
        : oturum_(oturum), gecis_(std::move(gecis)), kayit_(std::move(kayit)), tur_(std::move(tur)),
          yol_(PersonelIstemci::kayitDurumu(kayit_.id, gecis_.hedef, QString()).yol) {
        setObjectName(QStringLiteral("durum-penceresi"));
        setFixedWidth(460);
        connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this] { durumuGoster(); });
        setStyleSheet(QStringLiteral("QFrame#durum-penceresi{background:%1;border-radius:16px;}")
                          .arg(Tema::stilRengi(P::beyaz)));
        const bool ret = panelRetHedefi(gecis_.hedef);
        auto *d = dpxDikeyDuzen(this, 12, {20, 16, 20, 18});
        d->addWidget(pencereBasligi(tur_.tekil + QStringLiteral(": ") + gecis_.etiket, this));

        auto *ozet = new QFrame(this);
        ozet->setObjectName(QStringLiteral("durum-ozeti"));
        ozet->setStyleSheet(QStringLiteral("QFrame#durum-ozeti{background:%1;border-radius:10px;}")
                                .arg(Tema::stilRengi(P::gri50)));
        auto *od = dpxDikeyDuzen(ozet, 8, {12, 10, 12, 10});
        auto *ust = dpxYatayDuzen(nullptr, 10);
        ust->addWidget(prAvatar(kayit_.personelAd, 32, ozet));
        ust->addWidget(prIkiSatir(kayit_.personelAd, kayit_.baslik, {}, ozet), 1);
        if (tur_.tutarli) {
            QLabel *tutar = prYazi(tutarMetni(), 14, QFont::Bold, P::gri900, ozet);
            tutar->setObjectName(QStringLiteral("durum-tutari"));
            ust->addWidget(tutar);
        }
        od->addLayout(ust);
        auto *adim = dpxYatayDuzen(nullptr, 8);
        const QString simdiki =
            kayit_.durumEtiket.trimmed().isEmpty() ? tur_.durumEtiketi(kayit_.durum) : kayit_.durumEtiket;
        adim->addWidget(prDurumPili(kayit_.durum, simdiki, {}, ozet));
        adim->addWidget(prYazi(QStringLiteral("→"), 13, QFont::Bold, P::gri500, ozet));
        adim->addWidget(prDurumPili(gecis_.hedef, tur_.durumEtiketi(gecis_.hedef), {}, ozet));
        adim->addStretch(1);
        od->addLayout(adim);
        d->addWidget(ozet);

        if (gecis_.hesapGerekir) {
            hesapYeri_ = new QWidget(this);
            auto *hd = dpxDikeyDuzen(hesapYeri_, 6);
            d->addWidget(hesapYeri_);
            hesaplar_ = odemeHesaplariProvider(oturum_).izle(0);
            connect(&hesaplar_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { _hesapBolumu(); });
            onayKutusu_ = new OdemeOnaySatiri(
                QStringLiteral("Seçili hesaptan ") + tutarMetni() +
                    QStringLiteral(" tutarında nakit ÇIKIŞ hareketi yazılacağını onaylıyorum."),
                QStringLiteral("Ödeme geri alınamaz; iptal edilirse ters kayıtla kapatılır."),
                [this](bool b) {
                    onaylandi_ = b;
                    durumuGoster();
                },
                this);
            hesapListesiYeri_ = new QWidget(hesapYeri_);
            new QVBoxLayout(hesapListesiYeri_);
            hesapListesiYeri_->layout()->setContentsMargins(0, 0, 0, 0);
            auto *baslik = new DpxAlan(QStringLiteral("Ödeme yapılan kasa / banka hesabı"), true,
                                       hesapListesiYeri_, {}, hesapYeri_);
            hd->addWidget(baslik);
            hd->addWidget(onayKutusu_);
            _hesapBolumu();
        }
        if (gecis_.tersKayit)
            d->addWidget(
                prSerit(QStringLiteral("Ödeme hareketi silinmez: aynı kasa/banka hesabına ters (giriş) "
                                       "kaydı yazılarak kapatılır."),
                        true, {}, {}, this));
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
                                        if (!gonderiliyor())
                                            formKutusuKapatIste(this, false);
                                    }},
                               this);
        vazgec_->setObjectName(QStringLiteral("durum-vazgec"));
        alt->addWidget(vazgec_);
        kaydedildi_ = new DpxDugme({.etiket = QStringLiteral("Kaydedildi say"),
                                    .eylem =
                                        [this] {
                                            kaydedildiSay();
                                        }},
                                   this);
        kaydedildi_->setObjectName(QStringLiteral("durum-kaydedildi-say"));
        kaydedildi_->hide();
        alt->addWidget(kaydedildi_);
        onay_ = new DpxDugme({.etiket = gecis_.etiket,
                              .simge = ret ? kOrgCarpi : kOrgTik,
                              .birincil = true,
                              .eylem = [this] { gonder(); },
                              .tehlike = ret},
                             this);
        onay_->setObjectName(QStringLiteral("durum-onayla"));
        alt->addWidget(onay_);
        d->addLayout(alt);

        // A change of this record still open (a lost answer, also in an earlier run of the
        // program) is settled before anything else goes.
        // Another change of the record left open (a payout, when this is its cancel) is settled in
        // its own window first: this one sends nothing meanwhile.
        PrYazmaAkisi &akis = personelYazmalarProvider(oturum_).akis(yol_);
        if (akis.asama() == YazmaAsamasi::belirsiz) {
            const std::optional<Json> &g = akis.govde();
            acikHedef_ = g ? QString::fromStdString(g->value("durum", std::string())) : QString();
            if (acikHedef_ == gecis_.hedef) {
                kontrolEt(akis.gonderimSayisi() == 0 ? YazmaAkisiTemeli::kOncekiOturumdan +
                                                           QStringLiteral(". ") + PersonelHata::kBelirsizMetin
                                                     : PersonelHata::kBelirsizMetin);
            } else {
                // This change waits, with the open one's band and its ways out in view.
                engelli_ = true;
                acikBandiKur();
            }
        }
        durumuGoster();
    }

    bool gonderiliyor() const { return durum_->mesgul(); }
    // A note typed, an account picked or the payout ticked: what a close would drop. Not once the
    // change went and its outcome is open (the input went with it).
    bool kirli() const {
        return !kontrol_ && (!not_->metin().isEmpty() || hesapId_.has_value() || onaylandi_);
    }
    // Ctrl+S: the primary button's way, where it may go.
    void kaydet() {
        if (onay_->isEnabled())
            gonder();
    }

private:
    QString tutarMetni() const { return prTutarMetni(kayit_.tutar, kayit_.tutarGizli); }

    bool hazir() const { return !gecis_.hesapGerekir || (hesapId_ && onaylandi_); }

    void durumuGoster() {
        // The account list may answer while the window is still being built.
        if (!onay_)
            return;
        onay_->setEnabled(!engelli_ && (kontrol_ || hazir()));
        onay_->setEtiket(gonderiliyor() ? QStringLiteral("Gönderiliyor")
                         : kontrol_     ? QStringLiteral("Tekrar dene")
                                        : gecis_.etiket);
        kaydedildi_->setVisible(kontrol_ && !gonderiliyor());
        vazgec_->setEnabled(!gonderiliyor());
        // The open change's input stays as it went: another account or note waits.
        not_->setSaltOkunur(kontrol_ || gonderiliyor());
        if (onayKutusu_)
            onayKutusu_->setEnabled(!kontrol_ && !gonderiliyor());
        if (hesapSecici_)
            hesapSecici_->setEnabled(!kontrol_ && !gonderiliyor());
    }

    void _hesapBolumu() {
        orgBosalt(hesapListesiYeri_);
        hesapSecici_ = nullptr;
        const SaglayiciDurumu<QList<OdemeHesabi>> &h = hesaplar_.durum();
        QLayout *l = hesapListesiYeri_->layout();
        if (!h.deger && h.yukleniyor) {
            auto *cizgi = dpxMesgulCizgisi(2, hesapListesiYeri_);
            l->addWidget(cizgi);
        } else if (!h.deger && h.hata) {
            l->addWidget(prSerit(QStringLiteral("Hesap listesi alınamadı: ") + personelHataMetni(h.hata),
                                 true, {}, {}, hesapListesiYeri_));
        } else if (!h.deger || h.deger->isEmpty()) {
            QWidget *s = prSerit(QStringLiteral("Kullanılabilir kasa/banka hesabı yok ya da hesaba işlem "
                                                "yetkiniz (nakit) bulunmuyor. Önce Kasa & Banka ekranında "
                                                "hesap tanımlayın."),
                                 true, {}, {}, hesapListesiYeri_);
            s->setObjectName(QStringLiteral("odeme-hesabi-yok"));
            l->addWidget(s);
        } else {
            QList<DpxSecenek<qint64>> ogeler{{0, QStringLiteral("Hesap seçin")}};
            bool var = false;
            for (const OdemeHesabi &o : *h.deger) {
                QString etiket = o.etiket();
                if (o.bakiye)
                    etiket += QStringLiteral(" · bakiye ") + prSayi(*o.bakiye, 2) + QStringLiteral(" ₺");
                ogeler.append({o.id, etiket});
                var = var || (hesapId_ && *hesapId_ == o.id);
            }
            if (!var)
                hesapId_.reset();
            hesapSecici_ = new DpxSecici<qint64>(hesapId_.value_or(0), ogeler, [this](const qint64 &id) {
                hesapId_ = id > 0 ? std::optional(id) : std::nullopt;
                // A pick on a list made again meanwhile shows on the one in view.
                if (hesapSecici_)
                    hesapSecici_->setDeger(hesapId_.value_or(0));
                durumuGoster();
            });
            hesapSecici_->setObjectName(QStringLiteral("odeme-hesabi"));
            l->addWidget(hesapSecici_);
        }
        durumuGoster();
    }

    void gonder() {
        if (gonderiliyor() || engelli_)
            return;
        if (kontrol_) {
            gonderim(true);
            return;
        }
        if (!hazir())
            return;
        gonderim(false);
    }

    void hataGoster(const QString &metin) {
        orgBosalt(hataYeri_);
        if (metin.isEmpty())
            return;
        QWidget *serit = prSerit(metin, true, {}, {}, hataYeri_);
        serit->setObjectName(QStringLiteral("durum-hatasi"));
        hataYeri_->layout()->addWidget(serit);
    }

    void basari(const Json &zarf, const QString &varsayilan) {
        const Json veri = PersonelIstemci::_veri(zarf);
        const std::optional<qint64> nakit = prId(azAlan(veri, "nakit_hareket_id"));
        const std::optional<qint64> ters = prId(azAlan(veri, "ters_hareket_id"));
        QString ikinci;
        if (nakit)
            ikinci = QStringLiteral("Kasa/banka çıkış hareketi #%1 yazıldı.").arg(*nakit);
        else if (ters)
            ikinci = QStringLiteral("Ters (giriş) hareketi #%1 yazıldı.").arg(*ters);
        dpxBildirim(parentWidget() ? parentWidget() : this, PersonelIstemci::_mesaj(zarf, varsayilan),
                    {.alt = ikinci});
        prTazele(oturum_);
        dpxDiyalogKapat(this, true);
    }

    // The band of another change of the record whose outcome is open: read it back, take it as
    // stored, or send it again under its own id; settled, the window closes and the list shows
    // the record as it now is.
    void acikBandiKur() {
        const QString etiket = tur_.durumEtiketi(acikHedef_);
        bant_ = new BelirsizBant({.ad = QStringLiteral("durum-belirsiz-bandi"),
                                  .baslik = QStringLiteral("Sonuç belirsiz"),
                                  .dugmeler = {{.etiket = BelirsizBant::kSorgula,
                                                .ad = QStringLiteral("durum-sorgula"),
                                                .eylem = [this] { acikSorgula(); },
                                                .birincil = true,
                                                .mesgulGosterir = true},
                                               {.etiket = BelirsizBant::kKaydedildiSay,
                                                .ad = QStringLiteral("durum-bant-kaydedildi"),
                                                .eylem =
                                                    [this] {
                                                        acikKaydedildi();
                                                    }},
                                               {.etiket = BelirsizBant::kTekrarDene,
                                                .ad = QStringLiteral("durum-bant-tekrar"),
                                                .eylem = [this] { gonderim(true); },
                                                .mesgulGosterir = true}}},
                                 hataYeri_);
        hataYeri_->layout()->addWidget(bant_);
        bantMetni_ = YazmaAkisiTemeli::kOncekiOturumdan + QStringLiteral(": ") + tur_.tekil +
                     QStringLiteral(" → ") + etiket + QStringLiteral(". ") + gecis_.etiket +
                     QStringLiteral(" bu işlem sonuçlanınca gönderilebilir.");
        bant_->goster(bantMetni_, false);
    }

    // The record as the server has it now: whether it could be read, and the row when it is there.
    // Nothing of the window is touched after the wait, so the window may go meanwhile.
    using KayitOkumasi = std::pair<bool, std::optional<KayitSatiri>>;
    QCoro::Task<KayitOkumasi> kaydiOku() {
        PersonelIstemci *istemci = &personelIstemciProvider(oturum_);
        const QString tur = tur_.anahtar;
        const auto personel = kayit_.personelId;
        const auto kayit = kayit_.id;
        try {
            QCoro::Task<std::optional<KayitSatiri>> gorev = istemci->kayitOku(tur, personel, kayit);
            std::optional<KayitSatiri> okunan = co_await std::move(gorev);
            co_return KayitOkumasi{true, std::move(okunan)};
        } catch (...) {
            co_return KayitOkumasi{false, std::nullopt};
        }
    }

    QCoro::Task<> acikSorgula() {
        if (!bant_ || bant_->mesgul() || gonderiliyor())
            co_return;
        QPointer<DurumKutusu> ben(this);
        bant_->goster(bantMetni_, true);
        QCoro::Task<KayitOkumasi> okuma = kaydiOku();
        const auto [okundu, okunan] = co_await std::move(okuma);
        if (!ben || !bant_)
            co_return;
        if (okundu && okunan && okunan->durum == acikHedef_) {
            QCoro::Task<BekleyenDurumu> gorev =
                personelYazmalarProvider(oturum_).okunanla(yol_, BekleyenDurumu::yazilmis);
            co_await std::move(gorev);
            if (!ben)
                co_return;
            dpxBildirim(parentWidget() ? parentWidget() : this,
                        QStringLiteral("Değişiklik sunucuda kaydedilmiş: ") + tur_.durumEtiketi(acikHedef_) +
                            QStringLiteral("."));
            prTazele(oturum_);
            dpxDiyalogKapat(this, true);
            co_return;
        }
        bant_->goster(
            bantMetni_ + u' ' +
                (okundu ? QStringLiteral("Sunucuda bu değişiklik görünmüyor; \"Tekrar dene\" aynı işlem "
                                         "numarasıyla gönderir, çift kayıt oluşmaz.")
                        : QStringLiteral("Sonuç okunamadı; biraz sonra yeniden sorgulayın.")),
            false);
    }

    QCoro::Task<> acikKaydedildi() {
        if (!bant_ || bant_->mesgul() || gonderiliyor())
            co_return;
        QPointer<DurumKutusu> ben(this);
        co_await personelYazmalarProvider(oturum_).akis(yol_).kaydedildiSay();
        if (!ben)
            co_return;
        prTazele(oturum_);
        dpxDiyalogKapat(this, true);
    }

    // The open outcome: the lists reload and the record is read back; a status that moved to the
    // target closes the window (the change was stored), else only the same change under its id or
    // taking it as stored remain.
    void kontrolEt(const QString &metin) {
        kontrol_ = true;
        hataGoster(metin + u' ' + PersonelHata::kListeyiYenile);
        prTazele(oturum_);
        durumuGoster();
        geriOku();
    }

    QCoro::Task<> geriOku() {
        QPointer<DurumKutusu> ben(this);
        QCoro::Task<KayitOkumasi> okuma = kaydiOku();
        const auto [okundu, okunan] = co_await std::move(okuma);
        if (!ben || !kontrol_ || gonderiliyor())
            co_return;
        if (okundu && okunan && okunan->durum == gecis_.hedef) {
            PrYazmaAkisi &akis = personelYazmalarProvider(oturum_).akis(yol_);
            co_await akis.kaydedildiSay();
            if (!ben)
                co_return;
            dpxBildirim(parentWidget() ? parentWidget() : this,
                        QStringLiteral("Değişiklik sunucuda kaydedilmiş: ") +
                            tur_.durumEtiketi(gecis_.hedef) + QStringLiteral("."),
                        {.alt = QStringLiteral("Hareketi Kasa & Banka ekranından kontrol edin.")});
            dpxDiyalogKapat(this, true);
        }
    }

    QCoro::Task<> kaydedildiSay() {
        if (!kontrol_ || gonderiliyor())
            co_return;
        QPointer<DurumKutusu> ben(this);
        PrYazmaAkisi &akis = personelYazmalarProvider(oturum_).akis(yol_);
        co_await akis.kaydedildiSay();
        if (!ben)
            co_return;
        prTazele(oturum_);
        dpxDiyalogKapat(this, true);
    }

    QCoro::Task<> gonderim(bool tekrar) {
        // One send at a time: the band's resend is not sent while the window's own change runs.
        if (gonderiliyor())
            co_return;
        QPointer<DurumKutusu> ben(this);
        if (bant_)
            bant_->goster(bantMetni_, true);
        else
            onay_->setMesgul(true);
        PersonelYazmalar *yazmalar = &personelYazmalarProvider(oturum_);
        PrYazim yazim = PersonelIstemci::kayitDurumu(kayit_.id, gecis_.hedef, not_->metin(),
                                                     gecis_.hesapGerekir ? hesapId_ : std::nullopt);
        // The resend of the check state is the open attempt's own body, under its own id.
        if (tekrar)
            if (const std::optional<Json> &g = yazmalar->akis(yol_).govde())
                yazim.govde = *g;
        DurumKaydi::Yazma yazma = [yazmalar, yazim] {
            return formIstegi(yazmalar->yazBekleterek(yazim.yol, yazim.govde));
        };
        // A refusal or an open outcome is drawn here below: on the strip, the band or the check
        // state, which the window has instead of fields and an outcome line.
        DurumKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<PersonelHata> &) {
        }};
        QCoro::Task<DurumKaydi::Sonuc> gorev = DurumKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
        const DurumKaydi::Sonuc s = co_await std::move(gorev);
        // A window closed meanwhile (or a signed-out session) is told nothing.
        if (!ben)
            co_return;
        onay_->setMesgul(false);
        if (bant_)
            bant_->goster(bantMetni_, false);
        if (s.sonuc) {
            kontrol_ = false;
            basari(*s.sonuc, yazim.mesaj);
            co_return;
        }
        if (!s.hata)
            co_return;
        const PersonelHata &h = *s.hata;
        QStringList alanlar;
        for (const auto &[alan, metin] : h.hatalar())
            alanlar << metin;
        const QString metin = alanlar.isEmpty() ? h.message() : alanlar.join(u' ');
        if (bant_) {
            // The open change's resend: its band says what came of it; a refusal settled it.
            if (h.belirsiz() || yazmalar->acik(yol_)) {
                bant_->goster(bantMetni_ + u' ' + metin, false);
            } else {
                // Refused, it was never stored: this window's own change may go now.
                bant_->goster(QString(), false);
                bant_->deleteLater();
                bant_ = nullptr;
                engelli_ = false;
                hataGoster(metin);
                prTazele(oturum_);
                durumuGoster();
            }
            co_return;
        }
        if (h.belirsiz() || yazmalar->acik(yol_)) {
            kontrolEt(metin);
            co_return;
        }
        kontrol_ = false;
        hataGoster(metin);
        durumuGoster();
    }

    Kapsayici &oturum_;
    KayitGecisi gecis_;
    KayitSatiri kayit_;
    KayitTuru tur_;
    QString yol_;
    OdemeHesaplariSaglayici::Izleme hesaplar_;
    std::optional<qint64> hesapId_;
    bool onaylandi_ = false;
    QWidget *hesapYeri_ = nullptr;
    QWidget *hesapListesiYeri_ = nullptr;
    DpxSecici<qint64> *hesapSecici_ = nullptr;
    OdemeOnaySatiri *onayKutusu_ = nullptr;
    DpxGirdi *not_ = nullptr;
    QWidget *hataYeri_ = nullptr;
    DpxDugme *vazgec_ = nullptr;
    DpxDugme *kaydedildi_ = nullptr;
    DpxDugme *onay_ = nullptr;
    // The send's busy state (the one save's), with no host of its own to draw it.
    DpxFormDurumu *durum_ = new DpxFormDurumu(this);
    // The last change's outcome is open: only its resend or taking it as stored remain.
    bool kontrol_ = false;
    // Another change of this record is open: nothing goes from this window.
    bool engelli_ = false;
    // That change's target, and its band while this window waits on it.
    QString acikHedef_;
    BelirsizBant *bant_ = nullptr;
    QString bantMetni_;
};

} // namespace

QCoro::Task<bool> durumPenceresi(QWidget *baglam, Kapsayici &oturum, KayitGecisi gecis, KayitSatiri kayit,
                                 KayitTuru tur) {
    auto *kutu = new DurumKutusu(oturum, std::move(gecis), std::move(kayit), std::move(tur));
    QPointer<DurumKutusu> k(kutu);
    FormKutusuAyari ayar{.kirli = [k] { return k && k->kirli(); },
                         .kaydet =
                             [k] {
                                 if (k)
                                     k->kaydet();
                             },
                         .mesgul =
                             [k] {
                                 return k && k->gonderiliyor();
                             }};
    QCoro::Task<QVariant> pencere = formKutusuAc(baglam, kutu, std::move(ayar));
    const QVariant sonuc = co_await std::move(pencere);
    co_return sonuc.toBool();
}

} // namespace tarvix
