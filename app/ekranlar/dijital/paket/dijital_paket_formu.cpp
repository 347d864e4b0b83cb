/*
 * Builds the form for an agreement or a template, keeps its state in d_ and saves it through the
 * record's write flow. Selectors, check boxes and date boxes work on d_ directly, while the name,
 * fee and limit live in their fields until oku() copies them in, so code that needs the current
 * texts must call oku() or okunan() first. kaydet() then runs in a fixed order: read, check,
 * confirm a state change, send. A template leaves out the client, dates and states, so the members
 * for those widgets can be null.
 */
#include "app/ekranlar/dijital/paket/dijital_paket_formu.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_form_acici.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_secenekler.h"
#include "app/ekranlar/dijital/dj_tutar.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_formu_durumu.h"
#include "app/ekranlar/dijital/odeme/dj_tarih_kutusu.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;
using Bagi = BelirsizBantBagi<DjKayit, DjHata>;

// An agreement can carry a state code that the known list lacks. That code is put first with
// itself as its label, so the selector can show it and an edit of another field does not silently
// change the state. A known code adds nothing and the list stays as it is.
QList<std::pair<QString, QString>> durumSecenekleri(const QString &durum) {
    QList<std::pair<QString, QString>> l;
    bool bilinen = false;
    for (const auto &[kod, ad] : djAnlasmaDurumlari())
        bilinen = bilinen || kod == durum;
    if (!bilinen)
        l.append({durum, durum});
    for (const auto &[kod, ad] : djAnlasmaDurumlari())
        l.append({kod, ad});
    return l;
}

} // namespace

DijitalPaketFormu::DijitalPaketFormu(Kapsayici &oturum, DjPaketFormuDurumu durum, Akis &akis, QWidget *ust)
    : DjKayitFormu(oturum, akis, ust), d_(std::move(durum)) {
    setObjectName(QStringLiteral("djPaketFormu"));
    // The snapshot is taken before any widget can touch d_; kirli() measures changes against it.
    ilk_ = d_;
    // Callbacks given to the widgets hold this guarded pointer, which turns null when the form is
    // destroyed, so a late call does nothing.
    const QPointer<DijitalPaketFormu> ben(this);
    QVBoxLayout *dikey = bantliGovde();

    // Offered just for a new agreement and when there is at least one template: filling an
    // existing record from a template would overwrite what it holds.
    if (d_.yeniMi() && !d_.sablon && !d_.veri.liste.sablonlar.isEmpty()) {
        auto *sablon =
            new DpxSecici<qint64>(d_.sablonId, djSecenekler(d_.sablonSecenekleri()), [ben](const qint64 &id) {
                if (!ben)
                    return;
                // Typed texts must reach d_ before the template is applied. The three setMetin
                // calls below write d_ back into the fields, and a text that uygula left alone
                // would otherwise fall back to an older value.
                ben->oku();
                ben->d_.sablonId = id;
                for (const DjPaket &t : ben->d_.veri.liste.sablonlar)
                    if (t.id == id) {
                        // The template's values go into the fields; "no template" leaves them.
                        ben->d_.uygula(t);
                        ben->ad_->setMetin(ben->d_.ad);
                        ben->ucret_->setMetin(ben->d_.ucret);
                        ben->limit_->setMetin(ben->d_.limit);
                    }
                ben->ciz();
            });
        sablon->setObjectName(QStringLiteral("sablonSec"));
        dikey->addWidget(
            new DpxAlan(QStringLiteral("Şablondan doldur"), false, sablon,
                        QStringLiteral("Seçilen şablonun adı, ücreti, limiti ve dahil hizmetleri forma "
                                       "yazılır.")));
    }
    if (!d_.sablon) {
        auto *musteri =
            new DpxSecici<qint64>(d_.cariId, djSecenekler(d_.musteriSecenekleri()), [ben](const qint64 &id) {
                if (ben)
                    ben->d_.cariId = id;
            });
        musteri->setObjectName(QStringLiteral("musteri"));
        dikey->addWidget(alan("cari_id", new DpxAlan(QStringLiteral("Müşteri"), true, musteri)));
    }
    ad_ = new DpxGirdi({.metin = d_.ad,
                        .ipucu = QStringLiteral("Örn: Sosyal Medya Pro Paketi"),
                        .otomatikOdak = d_.yeniMi()});
    ad_->setObjectName(QStringLiteral("paketAdi"));
    dikey->addWidget(alan("paket_adi", new DpxAlan(QStringLiteral("Paket adı"), true, ad_)));
    ucret_ = new DpxGirdi({.metin = d_.ucret, .ipucu = QStringLiteral("0"), .sayisal = true});
    ucret_->setObjectName(QStringLiteral("ucret"));
    limit_ = new DpxGirdi({.metin = d_.limit, .ipucu = QStringLiteral("0"), .sayisal = true});
    limit_->setObjectName(QStringLiteral("limit"));
    auto *ucretAlani = alan("aylik_ucret", new DpxAlan(QStringLiteral("Aylık ücret (₺)"), false, ucret_));
    // What the fee will be stored as, read by the kit's one reader, before saving.
    dpxSayiSatiriKoy(ucretAlani, ucret_, djTutarKurali());
    auto *limitAlani =
        alan("icerik_limiti", new DpxAlan(QStringLiteral("İçerik limiti"), false, limit_,
                                          QStringLiteral("Aylık içerik adedi; 0 = limit yok")));
    dpxSayiSatiriKoy(limitAlani, limit_, djAdetKurali());
    dikey->addWidget(djIkili(ucretAlani, limitAlani));
    auto *kutular = new QHBoxLayout;
    // Each box is tied to a member of the state by a member pointer, so a further flag of this
    // kind needs one more row here and no code of its own.
    const std::pair<const char *, bool DjPaketFormuDurumu::*> bayraklar[] = {
        {"Reklam yönetimi dahil", &DjPaketFormuDurumu::reklam},
        {"Raporlama dahil", &DjPaketFormuDurumu::rapor},
        {"Otomatik yenilensin", &DjPaketFormuDurumu::oto}};
    for (const auto &[etiket, uye] : bayraklar) {
        // The member pointer is copied into the callback as u, because the table it comes from is
        // gone once the constructor returns.
        auto *k = new DpxOnayKutusu(d_.*uye, QString::fromUtf8(etiket), QString(), [ben, u = uye](bool v) {
            if (ben)
                ben->d_.*u = v;
        });
        kutular->addWidget(k);
    }
    kutular->addStretch(1);
    dikey->addLayout(kutular);

    if (!d_.sablon) {
        // Both boxes get the addresses of both ends of the range inside d_. Those addresses stay
        // good because oku() assigns into d_ in place; the state must not be moved to another
        // object while the form lives.
        baslangic_ = aralikKutusu(&d_.baslangic, &d_.bitis, false, true);
        bitis_ = aralikKutusu(&d_.baslangic, &d_.bitis, true, true);
        dikey->addWidget(djIkili(
            alan("baslangic_tarihi", new DpxAlan(QStringLiteral("Başlangıç tarihi"), false, baslangic_)),
            alan("bitis_tarihi", new DpxAlan(QStringLiteral("Bitiş tarihi"), false, bitis_,
                                             QStringLiteral("Boş = süresiz")))));
        QList<std::pair<QString, QString>> t;
        // Same rule as for the agreement state: a collection code that the labels do not know is
        // added in front, so the selector has an entry for the current value.
        bool var = false;
        for (const auto &[kod, ad] : d_.veri.tahsilatEtiketleri)
            var = var || kod == d_.tahsilat;
        if (!var)
            t.append({d_.tahsilat, d_.tahsilat});
        t << d_.veri.tahsilatEtiketleri;
        auto *tahsilat = new DpxSecici<QString>(d_.tahsilat, djSecenekler(t), [ben](const QString &k) {
            if (ben)
                ben->d_.tahsilat = k;
        });
        QWidget *durumGirdisi = nullptr;
        // A new agreement has no state to choose, so a read-only field stands where an edit has
        // the selector.
        if (d_.yeniMi()) {
            auto *sabit = new DpxGirdi({.metin = QStringLiteral("Aktif"), .saltOkunur = true});
            durumGirdisi = new DpxAlan(QStringLiteral("Durum"), false, sabit,
                                       QStringLiteral("Yeni anlaşma \"Aktif\" açılır."));
        } else {
            auto *durumSecici = new DpxSecici<QString>(d_.durum, djSecenekler(durumSecenekleri(d_.durum)),
                                                       [ben](const QString &k) {
                                                           if (ben)
                                                               ben->d_.durum = k;
                                                       });
            durumSecici->setObjectName(QStringLiteral("durum"));
            durumGirdisi = new DpxAlan(QStringLiteral("Durum"), false, durumSecici);
        }
        dikey->addWidget(
            djIkili(new DpxAlan(QStringLiteral("Tahsilat durumu"), false, tahsilat), durumGirdisi));
    }
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &DijitalPaketFormu::ciz);
    ciz();
}

DijitalPaketFormu::~DijitalPaketFormu() = default;

// Works on a copy and leaves d_ alone, so the const kirli() can compare the typed texts without
// changing the form.
DjPaketFormuDurumu DijitalPaketFormu::okunan() const {
    DjPaketFormuDurumu d = d_;
    d.ad = ad_->metin();
    d.ucret = ucret_->metin();
    d.limit = limit_->metin();
    return d;
}

void DijitalPaketFormu::oku() {
    d_ = okunan();
}

// The texts are compared trimmed, so a name with a space added at its end is no change. The bodies
// are compared last and cover the values that are not typed into these three fields, in the form
// in which they would be sent.
bool DijitalPaketFormu::kirli() const {
    const DjPaketFormuDurumu d = okunan();
    return d.ad.trimmed() != ilk_.ad.trimmed() || d.ucret.trimmed() != ilk_.ucret.trimmed() ||
           d.limit.trimmed() != ilk_.limit.trimmed() || d.govde() != ilk_.govde();
}

void DijitalPaketFormu::ciz() {
    bant_->ciz();
    if (baslangic_)
        baslangic_->gunAyarla(d_.baslangic);
    if (bitis_)
        bitis_->gunAyarla(d_.bitis);
}

QCoro::Task<> DijitalPaketFormu::kaydet() {
    // A second save must not start while the window is busy or while the flow is still asking what
    // became of an earlier write.
    if (!pencere_ || pencere_->mesgul() || akis_->sorguluyor())
        co_return;
    const QPointer<DijitalPaketFormu> ben(this);
    oku();
    if (const std::optional<DjPaketFormuDurumu::Red> red = d_.denetle()) {
        // The refusal is shown twice, beside the field it names and in a dialog. The marks stay
        // until a later save passes the check and clears them below.
        pencere_->alanHatalariAyarla({{red->alan, red->metin}});
        co_await dpxHata(this, red->baslik, red->metin);
        co_return;
    }
    pencere_->alanHatalariAyarla({});
    // The body is fixed here, before the question is awaited, so the values sent are the ones that
    // were just checked.
    const Json govde = d_.govde();
    if (d_.durumDegisiyor()) {
        bool evet = false;
        if (onay_) {
            evet = co_await onay_();
        } else {
            // djEtiket gives an empty text for a code it does not know; the list entry below then
            // shows the raw code instead of a blank side of the arrow.
            const QString eski = djEtiket(djAnlasmaDurumlari(), d_.mevcut->durum);
            const QString yeni = djEtiket(djAnlasmaDurumlari(), d_.durum);
            const DpxOnayAyari ayar{.metin = d_.ad.trimmed(),
                                    .maddeler = {QStringLiteral("Durum: %1 → %2")
                                                     .arg(eski.isEmpty() ? d_.mevcut->durum : eski,
                                                          yeni.isEmpty() ? d_.durum : yeni)},
                                    .tehlike = d_.durum == u"iptal"};
            const QString baslik = QStringLiteral("Anlaşma durumu değişsin mi?");
            const QString onay = QStringLiteral("Kaydet");
            evet = co_await dpxOnay(this, baslik, onay, ayar);
        }
        // The form may have been destroyed while the question was open, so ben is tested before
        // any member is used again.
        if (!ben || !evet)
            co_return;
    }
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // The callback owns a copy of the body and takes the id as an argument, so each call sends the
    // same values under the id it is handed.
    Akis::Gonderim gonderim = istemci.gonderim<DjKayit>(
        [govde](const DijitalIstemci &c, QString kimlik) { return c.paketKaydet(govde, std::move(kimlik)); });
    Json ek{{"aciklama", d_.ad.trimmed().toStdString()}};
    QCoro::Task<> gorev = gonder(govde, std::move(gonderim), std::move(ek));
    co_await gorev;
}

void DijitalPaketFormu::tazele() {
    dijitalPaketProvider(oturum_).yenile(0);
}

void DijitalPaketFormu::sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) {
    // One of four texts, chosen by template or agreement and by new or edited record; it is handed
    // on as the default message together with the name.
    const QString varsayilan =
        d_.sablon
            ? (d_.yeniMi() ? QStringLiteral("Şablon oluşturuldu") : QStringLiteral("Şablon güncellendi"))
            : (d_.yeniMi() ? QStringLiteral("Anlaşma oluşturuldu") : QStringLiteral("Anlaşma güncellendi"));
    kayitSonucu(sonuc, hata, varsayilan, d_.ad.trimmed());
}

QCoro::Task<bool> dijitalPaketFormu(QWidget *baglam, Kapsayici &oturum, DjPaketFormuDurumu durum, Akis *akis,
                                    DjPaketFormuAyari ayar) {
    return djDurumFormuAc<DijitalPaketFormu>(
        baglam, oturum, std::move(durum), akis, std::move(ayar),
        DpxFormPenceresi::Ayar{.enFazlaGenislik = 620, .mesgulEtiket = QStringLiteral("Kaydediliyor")});
}

} // namespace tarvix
