/*
 * Carries the shared workings of an organisation list: an add card beside the list, one row edited
 * in place, and deletion after a question. Provider changes run ciz; cerceveKur keeps the frame
 * across redraws so that text in the add card survives, while the row being edited lives in
 * duzenlenen_ and duzenAd_ and can be rebuilt from them. Writes are coroutines that hold a
 * QPointer to the view and check it after the wait, because the view may be gone by then.
 */
#include "app/ekranlar/personel/organizasyon_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

// The base class reads tur.sekme before tur is moved into tur_, which works because bases are
// initialised first; the body has to use tur_. Nothing is drawn here, so the first ciz comes from
// the signal or a caller.
OrgGorunumu::OrgGorunumu(Kapsayici &oturum, OrgTuru tur, QWidget *ust)
    : PersonelIskelet(oturum, tur.sekme, {}, ust), oturum_(oturum),
      secenek_(personelSecenekProvider(oturum).izle(0)), bekci_(new FormBekcisi(&oturum, this, this)),
      tur_(std::move(tur)), govde_(new QWidget(this)) {
    setObjectName(tur_.sekme);
    dpxDikeyDuzen(govde_);
    ustuneEkle(govde_);
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
}

OrgGorunumu::~OrgGorunumu() = default;

// Puts the error card in place of the whole frame. The pointers into the old frame are cleared
// with it: a null duzen_ makes the next cerceveKur build anew, and a null yeniAd_ turns _ekle into
// a no-op.
void OrgGorunumu::durumKartiKoy(std::exception_ptr hata) {
    orgBosalt(govde_);
    duzen_ = nullptr;
    listeYeri_ = nullptr;
    yeniAd_ = nullptr;
    ekleAlanlariniBirak();
    duzenOlustur_.reset();
    // The retry callback holds the container and not this view, so it doesn't depend on the view's
    // lifetime.
    Kapsayici *k = &oturum_;
    govde_->layout()->addWidget(personelDurumKarti(
        std::move(hata), personelSahipMi(oturum_), [k] { prTazele(*k); },
        QStringLiteral("/personel/") + tur_.sekme, govde_));
}

// Returns true when the frame was built anew and false when it was kept. It is kept as long as the
// create right is the same; a rebuild drops what was typed in the add card and leaves listeYeri_
// empty until listeKartiKoy fills it.
bool OrgGorunumu::cerceveKur(const PersonelIzinleri &izin) {
    if (duzen_ && duzenOlustur_ == izin.olustur)
        return false;
    orgBosalt(govde_);
    yeniAd_ = nullptr;
    ekleAlanlariniBirak();
    listeYeri_ = new QWidget;
    new QVBoxLayout(listeYeri_);
    listeYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    // Without the create right there is no add card, and yeniAd_ stays null.
    duzen_ = orgIkiSutun(izin.olustur ? ekleKartiKur() : nullptr, listeYeri_, govde_);
    govde_->layout()->addWidget(duzen_);
    duzenOlustur_ = izin.olustur;
    return true;
}

QWidget *OrgGorunumu::ekleKartiKur() {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10, {16, 12, 16, 16});
    yeniAd_ = new DpxGirdi({.ipucu = tur_.adIpucu, .enter = [this] {
                                _ekle();
                            }});
    yeniAd_->alan()->setMaxLength(100);
    yeniAdAlani_ = new DpxAlan(tur_.ad + QStringLiteral(" Adı"), true, yeniAd_);
    d->addWidget(yeniAdAlani_);
    // The extra inputs are added between the name and the button, so this call must stay in this
    // place.
    ekleAlanlariniKur(d);
    ekleDugmesi_ = new DpxDugme(
        {.etiket = tur_.ad + QStringLiteral(" Ekle"), .simge = kOrgTik, .birincil = true, .eylem = [this] {
             _ekle();
         }});
    ekleDugmesi_->setObjectName(tur_.kod + QStringLiteral("-ekle"));
    d->addWidget(ekleDugmesi_);
    auto *kart = new DpxKart(
        new DpxKartBasligi(kOrgArti, QColor(Tema::Palet::mavi600), QStringLiteral("Yeni ") + tur_.ad), govde);
    kart->setObjectName(QStringLiteral("yeni-") + tur_.kod);
    return kart;
}

// Blanks alone don't count as typed, and without an add card the answer is false.
bool OrgGorunumu::yeniAdYazili() const {
    return yeniAd_ && !yeniAd_->metin().trimmed().isEmpty();
}

void OrgGorunumu::_ekle() {
    // Enter in the name input arrives here even while the button is disabled, so the flag is what
    // stops a second send.
    if (ekleniyor_ || !yeniAd_)
        return;
    const QString ad = yeniAd_->metin().trimmed();
    if (ad.isEmpty()) {
        yeniAdAlani_->hataAyarla(tur_.ad + QStringLiteral(" adı zorunludur."));
        return;
    }
    yeniAdAlani_->hataAyarla(std::nullopt);
    ekleGonder(yazim(std::nullopt, ad));
}

// Runs up to its first wait within the call from _ekle, so ekleniyor_ is set before another key
// press can be handled.
QCoro::Task<> OrgGorunumu::ekleGonder(PrYazim yazim) {
    ekleniyor_ = true;
    // The kit's busy look: the button keeps its size and takes no second press.
    ekleDugmesi_->setMesgul(true);
    ekleDugmesi_->setEnabled(false);
    QPointer<OrgGorunumu> ben(this);
    QCoro::Task<OrgEklemeSonucu> gorev = orgEkle(oturum_, std::move(yazim));
    const OrgEklemeSonucu sonuc = co_await std::move(gorev);
    if (!ben)
        co_return;
    ekleniyor_ = false;
    // The view can outlive its add card, which a change of rights or an error card removes during
    // the wait. The button and the inputs are therefore tested one by one.
    if (ekleDugmesi_) {
        ekleDugmesi_->setMesgul(false);
        ekleDugmesi_->setEnabled(true);
    }
    if (sonuc.tamam) {
        dpxBildirim(this, sonuc.metin);
        if (yeniAd_) {
            yeniAd_->setMetin({});
            ekleTemizle();
        }
        co_return;
    }
    // After a failure the typed name stays, with the message at its field.
    if (yeniAdAlani_)
        yeniAdAlani_->hataAyarla(sonuc.metin);
}

// One row is edited at a time: starting another drops the text typed for the one before.
void OrgGorunumu::duzenBasla(qint64 id, const QString &ad) {
    duzenlenen_ = id;
    duzenAd_ = duzenIlkAd_ = ad;
    duzenKaydediliyor_ = false;
    ciz();
}

void OrgGorunumu::_duzenKaydet() {
    if (!duzenlenen_ || duzenKaydediliyor_)
        return;
    const QString ad = duzenAd_.trimmed();
    if (ad.isEmpty()) {
        const QString metin = tur_.ad + QStringLiteral(" adı boş olamaz.");
        dpxHata(this, metin);
        return;
    }
    // The id marks the write as a change of that row; _ekle passes none for a new entry.
    duzenGonder(*duzenlenen_, yazim(*duzenlenen_, ad));
}

QCoro::Task<> OrgGorunumu::duzenGonder(qint64 id, PrYazim yazim) {
    duzenKaydediliyor_ = true;
    // Redraws before the wait so that duzenDugmeleri shows the busy state.
    ciz();
    QPointer<OrgGorunumu> ben(this);
    QCoro::Task<bool> islem = prYazimla(QPointer<QWidget>(this), oturum_, std::move(yazim));
    const bool tamam = co_await std::move(islem);
    if (!ben)
        co_return;
    duzenKaydediliyor_ = false;
    // Closes the row only if it is still the one saved. If row 4 is being saved and row 7 was
    // opened meanwhile, row 7 stays open. After a failure the row stays open with its text in
    // duzenAd_.
    if (tamam && duzenlenen_ == id)
        duzenlenen_.reset();
    ciz();
}

// The name and the prepared write are taken by value, because the coroutine goes on after the
// caller's own variables are gone. The title, label and settings are locals for the same reason:
// they live in its frame until the answer comes.
QCoro::Task<> OrgGorunumu::silGonder(QString ad, PrYazim silme) {
    QPointer<OrgGorunumu> ben(this);
    DpxOnayAyari ayar{.metin = ad, .maddeler = {QStringLiteral("Bu işlem geri alınamaz.")}, .tehlike = true};
    const QString baslik = tur_.ad + QStringLiteral(" silinsin mi?");
    const QString onay = QStringLiteral("Evet, sil");
    QCoro::Task<bool> soru = dpxOnay(this, baslik, onay, ayar);
    const bool evet = co_await std::move(soru);
    if (!evet || !ben)
        co_return;
    QCoro::Task<bool> islem = prYazimla(QPointer<QWidget>(this), oturum_, std::move(silme));
    co_await std::move(islem);
}

// Returns null for an empty list, which then shows only the message, so callers must check before
// adding rows. Otherwise the headings take grid row 0 and the records start at row 1.
QGridLayout *OrgGorunumu::listeTablosu(QWidget *govde, bool bos, const QString &bosMetin,
                                       const QList<Sutun> &sutunlar) {
    if (bos) {
        auto *d = new QVBoxLayout(govde);
        d->addWidget(new DpxBos(Ikon{}, bosMetin));
        return nullptr;
    }
    auto *g = new QGridLayout(govde);
    g->setContentsMargins(16, 8, 16, 12);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(8);
    for (int i = 0; i < sutunlar.size(); ++i) {
        const Sutun &s = sutunlar[i];
        if (s.esneme > 0)
            g->setColumnStretch(i, s.esneme);
        if (s.enAzGenislik > 0)
            g->setColumnMinimumWidth(i, s.enAzGenislik);
        if (!s.baslik.isEmpty())
            g->addWidget(orgBaslikHucresi(s.baslik, govde, s.sag), 0, i);
    }
    return g;
}

DpxGirdi *OrgGorunumu::duzenAdGirdisi(QWidget *ust) {
    auto *ad = new DpxGirdi({.metin = duzenAd_,
                             .degisti = [this](const QString &m) { duzenAd_ = m; },
                             .enter = [this] { _duzenKaydet(); },
                             .otomatikOdak = true},
                            ust);
    // The same limit as for the name in the add card.
    ad->alan()->setMaxLength(100);
    ad->setObjectName(QStringLiteral("duzen-ad"));
    return ad;
}

QWidget *OrgGorunumu::duzenDugmeleri(QWidget *ust) {
    return satirDuzenDugmeleri(
        duzenKaydediliyor_, [this] { _duzenKaydet(); },
        [this] {
            duzenlenen_.reset();
            ciz();
        },
        ust);
}

QWidget *OrgGorunumu::satirEylemleri(const PersonelIzinleri &izin, const QString &kilit,
                                     std::function<void()> duzenle, std::function<void()> sil, QWidget *ust) {
    auto *eylem = new QWidget(ust);
    auto *ed = dpxYatayDuzen(eylem, 2);
    ed->addStretch(1);
    if (izin.duzenle)
        ed->addWidget(prIkonDugme(kOrgKalem, QStringLiteral("Düzenle"), std::move(duzenle), 0, eylem));
    if (izin.sil) {
        // A non-empty kilit is the reason the row can't be deleted: a lock button without an
        // action takes the bin's place and carries that text.
        if (kilit.isEmpty())
            ed->addWidget(
                prIkonDugme(kOrgCop, QStringLiteral("Sil"), std::move(sil), Tema::Palet::kirmizi600, eylem));
        else
            ed->addWidget(prIkonDugme(kOrgKilit, kilit, nullptr, 0, eylem));
    }
    return eylem;
}

// Needs the frame from cerceveKur, since listeYeri_ is null before it. The old card is cleared
// first so that a single list card stands there.
void OrgGorunumu::listeKartiKoy(QWidget *govde, Ikon simge, const QString &baslik, qsizetype adet,
                                QWidget *ek, int enAzGenislik) {
    auto *kart = new DpxKart(new DpxKartBasligi(simge, QColor(Tema::Palet::mavi600), baslik,
                                                QStringLiteral("%1 kayıt").arg(adet), ek),
                             govde);
    kart->setObjectName(tur_.kod + QStringLiteral("-listesi"));
    govde->setMinimumWidth(enAzGenislik);
    orgBosalt(listeYeri_);
    listeYeri_->layout()->addWidget(kart);
}

} // namespace tarvix
