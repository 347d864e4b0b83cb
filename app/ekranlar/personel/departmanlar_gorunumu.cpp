/*
 * Draws the departments screen from two watched providers, the department list and the staff
 * options, and sends its adds, edits and deletes through the shared write helpers. A change in
 * either provider calls ciz, which shows a state card while there is no list, keeps the add card
 * and the list's frame where it can, and rebuilds the rows. What the user enters in an edited row
 * is therefore held in member fields, not in the row's widgets. Adds and edits hold a busy flag
 * while they wait, and look whether the view still exists before they touch it again.
 */
#include "app/ekranlar/personel/departmanlar_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/personel/personel_islem.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kWebYolu = QStringLiteral("/personel/departmanlar");

} // namespace

DepartmanlarGorunumu::DepartmanlarGorunumu(Kapsayici &oturum, QWidget *ust)
    : PersonelIskelet(oturum, QStringLiteral("departmanlar"), {}, ust), oturum_(oturum),
      liste_(departmanListesiProvider(oturum).izle(0)), secenek_(personelSecenekProvider(oturum).izle(0)),
      bekci_(new FormBekcisi(&oturum, this, this)), govde_(new QWidget(this)) {
    setObjectName(QStringLiteral("departmanlar"));
    auto *d = new QVBoxLayout(govde_);
    d->setContentsMargins(0, 0, 0, 0);
    ustuneEkle(govde_);
    // A typed new name, or an edited row whose name or manager moved, is held on the route.
    bekci_->kirliIslevAyarla([this] {
        // Spaces alone are no new name, just as _ekle refuses them. yeniAd_ is null while no add
        // card is shown.
        const bool yeni = yeniAd_ && !yeniAd_->metin().trimmed().isEmpty();
        // Compared with the values the edit began with, so a name changed and typed back holds
        // nothing. Without an edited row the leftover fields are ignored.
        const bool duzen = duzenlenen_ && (duzenAd_ != duzenIlkAd_ || duzenYonetici_ != duzenIlkYonetici_);
        return yeni || duzen;
    });
    connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &DepartmanlarGorunumu::ciz);
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, &DepartmanlarGorunumu::ciz);
    // The providers may hold values from before the connections above, and those send no new
    // signal, so the first draw is made by hand.
    ciz();
}

DepartmanlarGorunumu::~DepartmanlarGorunumu() = default;

// The managers to choose from: active staff, after an entry with the value 0 that means no
// manager. Until the staff options arrive, that entry is the whole list. The selectors' callbacks
// turn the value back: picking 7 stores 7, picking 0 stores an empty optional.
QList<DpxSecenek<qint64>> DepartmanlarGorunumu::yoneticiSecenekleri() const {
    QList<DpxSecenek<qint64>> s{{0, QStringLiteral("Yönetici yok")}};
    if (const auto &sec = secenek_.durum().deger)
        for (const PersonelSecenegi &p : sec->personeller)
            if (p.aktif)
                s.append({p.id, p.ad});
    return s;
}

void DepartmanlarGorunumu::ciz() {
    const auto &durum = liste_.durum();
    // The refresh mark is for a reload over a list already in view; a first load is told by the
    // state card below.
    yenileniyorAyarla(durum.yukleniyor && durum.deger.has_value());
    if (!durum.deger) {
        orgBosalt(govde_);
        // These widgets stood in govde_, which was just emptied, so the pointers go with them. A
        // null duzen_ also makes the next draw that has a list build the frame again.
        duzen_ = nullptr;
        listeYeri_ = nullptr;
        yeniAd_ = nullptr;
        duzenOlustur_.reset();
        Kapsayici *k = &oturum_;
        govde_->layout()->addWidget(personelDurumKarti(
            durum.yukleniyor ? nullptr : durum.hata, personelSahipMi(oturum_), [k] { prTazele(*k); },
            kWebYolu, govde_));
        return;
    }
    const DepartmanListesi &liste = *durum.deger;
    // Worked out anew on each draw from the list's, the options' and the session's rights, as any
    // of the three may arrive or change later than the others.
    const PersonelIzinleri izin =
        prIzinler(liste.izinler, secenek_.durum().deger, personelOturumIzinleriProvider(oturum_).deger());
    // The frame is built when there is none or when the create right changed; otherwise it stays,
    // so a name being typed into the add card survives a reload. An empty duzenOlustur_ differs
    // from both true and false.
    if (!duzen_ || duzenOlustur_ != izin.olustur) {
        orgBosalt(govde_);
        // Cleared before ekleKartiKur, which sets it again only when the create right is there.
        // _ekle relies on null meaning that there is no card to read.
        yeniAd_ = nullptr;
        listeYeri_ = new QWidget;
        new QVBoxLayout(listeYeri_);
        listeYeri_->layout()->setContentsMargins(0, 0, 0, 0);
        duzen_ = orgIkiSutun(izin.olustur ? ekleKartiKur() : nullptr, listeYeri_, govde_);
        govde_->layout()->addWidget(duzen_);
        duzenOlustur_ = izin.olustur;
    } else if (yeniYonetici_) {
        // The card is kept, but the staff options may have come or changed since it was built.
        yeniYonetici_->setOgeler(yoneticiSecenekleri());
    }
    // An edited row stays in edit mode through reloads while its department is listed.
    if (duzenlenen_ && std::none_of(liste.items.begin(), liste.items.end(),
                                    [this](const Departman &d) { return d.id == *duzenlenen_; }))
        duzenlenen_.reset();
    listeyiCiz(liste, izin);
}

QWidget *DepartmanlarGorunumu::ekleKartiKur() {
    auto *govde = new QWidget;
    auto *d = new QVBoxLayout(govde);
    d->setContentsMargins(16, 12, 16, 16);
    d->setSpacing(10);
    yeniAd_ = new DpxGirdi({.ipucu = QStringLiteral("Örn. Muhasebe"), .enter = [this] {
                                _ekle();
                            }});
    yeniAd_->alan()->setMaxLength(100);
    yeniAdAlani_ = new DpxAlan(QStringLiteral("Departman Adı"), true, yeniAd_);
    d->addWidget(yeniAdAlani_);
    // Starts from yeniYoneticiId_, so a manager picked earlier is still chosen when the card is
    // built again.
    yeniYonetici_ =
        new DpxSecici<qint64>(yeniYoneticiId_.value_or(0), yoneticiSecenekleri(), [this](const qint64 &id) {
            yeniYoneticiId_ = id > 0 ? std::optional(id) : std::nullopt;
        });
    d->addWidget(new DpxAlan(QStringLiteral("Yönetici"), false, yeniYonetici_));
    ekleDugmesi_ = new DpxDugme(
        {.etiket = QStringLiteral("Departman Ekle"), .simge = kOrgTik, .birincil = true, .eylem = [this] {
             _ekle();
         }});
    ekleDugmesi_->setObjectName(QStringLiteral("departman-ekle"));
    d->addWidget(ekleDugmesi_);
    auto *kart = new DpxKart(
        new DpxKartBasligi(kOrgArti, QColor(Tema::Palet::mavi600), QStringLiteral("Yeni Departman")), govde);
    kart->setObjectName(QStringLiteral("yeni-departman"));
    return kart;
}

// Replaces the whole list card. It runs on each draw with a list, also in the middle of an edit,
// so the edited row is filled from the duzen fields and not from the department.
void DepartmanlarGorunumu::listeyiCiz(const DepartmanListesi &liste, const PersonelIzinleri &izin) {
    orgBosalt(listeYeri_);
    auto *govde = new QWidget;
    if (liste.items.isEmpty()) {
        auto *d = new QVBoxLayout(govde);
        d->addWidget(new DpxBos(Ikon{}, QStringLiteral("Henüz departman yok.")));
    } else {
        auto *g = new QGridLayout(govde);
        g->setContentsMargins(16, 8, 16, 12);
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(8);
        // The name and manager columns share the width 5 to 4 (30 and 24); the counts and the
        // buttons have minimum widths instead.
        g->setColumnStretch(0, 30);
        g->setColumnStretch(1, 24);
        g->setColumnMinimumWidth(2, 110);
        g->setColumnMinimumWidth(3, 80);
        g->setColumnMinimumWidth(4, 84);
        g->addWidget(orgBaslikHucresi(QStringLiteral("Departman"), govde), 0, 0);
        g->addWidget(orgBaslikHucresi(QStringLiteral("Yönetici"), govde), 0, 1);
        g->addWidget(orgBaslikHucresi(QStringLiteral("Personel"), govde, true), 0, 2);
        g->addWidget(orgBaslikHucresi(QStringLiteral("Pozisyon"), govde, true), 0, 3);
        // Row 0 holds the headings.
        int satir = 1;
        for (const Departman &dep : liste.items) {
            // An empty duzenlenen_ equals no id, so without an edit each row takes the read-only
            // branch.
            if (duzenlenen_ == dep.id) {
                // Each change goes straight into duzenAd_, which is what gets saved and what
                // refills the input after a redraw.
                auto *ad = new DpxGirdi({.metin = duzenAd_,
                                         .degisti = [this](const QString &m) { duzenAd_ = m; },
                                         .enter = [this] { _duzenKaydet(); },
                                         .otomatikOdak = true},
                                        govde);
                ad->alan()->setMaxLength(100);
                ad->setObjectName(QStringLiteral("duzen-ad"));
                g->addWidget(ad, satir, 0);
                QList<DpxSecenek<qint64>> s = yoneticiSecenekleri();
                // A manager no longer among the active staff stays selectable by name.
                if (dep.yoneticiId && std::none_of(s.begin(), s.end(),
                                                   [&](const auto &o) { return o.deger == *dep.yoneticiId; }))
                    s.append({*dep.yoneticiId, dep.yoneticiAd});
                g->addWidget(new DpxSecici<qint64>(
                                 duzenYonetici_.value_or(0), s,
                                 [this](const qint64 &id) {
                                     duzenYonetici_ = id > 0 ? std::optional(id) : std::nullopt;
                                 },
                                 govde),
                             satir, 1);
                // With 12 and 2 this reads "12 · 2 pasif".
                auto *sayi = orgHucre(
                    QStringLiteral("%1 · %2 pasif").arg(dep.personelSayisi).arg(dep.pasifPersonelSayisi),
                    govde, false, true);
                sayi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
                g->addWidget(sayi, satir, 2);
                g->addWidget(orgHucre(QString::number(dep.pozisyonSayisi), govde, false, true), satir, 3);
                g->addWidget(satirDuzenDugmeleri(
                                 duzenKaydediliyor_, [this] { _duzenKaydet(); },
                                 [this] {
                                     // Dropping the id is enough to cancel: the typed values stay
                                     // behind unused, and _duzenle overwrites them when the next
                                     // edit starts.
                                     duzenlenen_.reset();
                                     ciz();
                                 },
                                 govde),
                             satir, 4);
            } else {
                g->addWidget(orgHucre(dep.ad, govde, true), satir, 0);
                g->addWidget(orgHucre(dep.yoneticiAd.isEmpty() ? QStringLiteral("—") : dep.yoneticiAd, govde),
                             satir, 1);
                g->addWidget(prPersonelSayisi(dep.personelSayisi, dep.pasifPersonelSayisi, govde), satir, 2);
                g->addWidget(orgHucre(QString::number(dep.pozisyonSayisi), govde, false, true), satir, 3);
                auto *eylem = new QWidget(govde);
                auto *ed = new QHBoxLayout(eylem);
                ed->setContentsMargins(0, 0, 0, 0);
                ed->setSpacing(2);
                ed->addStretch(1);
                // The buttons capture dep by value, because the loop's reference points into the
                // provider's list, which a reload may replace.
                if (izin.duzenle)
                    ed->addWidget(prIkonDugme(
                        kOrgKalem, QStringLiteral("Düzenle"), [this, dep] { _duzenle(dep); }, 0, eylem));
                if (izin.sil) {
                    // A reason that is not empty puts a lock in place of the delete button, with
                    // the reason as its text and no action.
                    const QString kilit = dep.kilitNedeni();
                    if (kilit.isEmpty())
                        ed->addWidget(prIkonDugme(
                            kOrgCop, QStringLiteral("Sil"), [this, dep] { _sil(dep); },
                            Tema::Palet::kirmizi600, eylem));
                    else
                        ed->addWidget(prIkonDugme(kOrgKilit, kilit, nullptr, 0, eylem));
                }
                g->addWidget(eylem, satir, 4);
            }
            ++satir;
        }
    }
    auto *kart =
        new DpxKart(new DpxKartBasligi(kOrgBina, QColor(Tema::Palet::mavi600), QStringLiteral("Departmanlar"),
                                       QStringLiteral("%1 kayıt").arg(liste.items.size())),
                    govde);
    kart->setObjectName(QStringLiteral("departman-listesi"));
    govde->setMinimumWidth(700);
    listeYeri_->layout()->addWidget(kart);
}

void DepartmanlarGorunumu::_ekle() {
    // Enter in the name field also leads here, past the disabled button, so it is this flag that
    // stops a second send.
    if (ekleniyor_ || !yeniAd_)
        return;
    const QString ad = yeniAd_->metin().trimmed();
    if (ad.isEmpty()) {
        yeniAdAlani_->hataAyarla(QStringLiteral("Departman adı zorunludur."));
        return;
    }
    yeniAdAlani_->hataAyarla(std::nullopt);
    // The returned task is dropped on purpose: a QCoro task starts at the call and runs on without
    // its handle.
    ekleGonder(ad, yeniYoneticiId_);
}

// The arguments are taken by value because the coroutine goes on after its caller has returned.
QCoro::Task<> DepartmanlarGorunumu::ekleGonder(QString ad, std::optional<qint64> yonetici) {
    ekleniyor_ = true;
    // The kit's busy look: the button keeps its size and takes no second press.
    ekleDugmesi_->setMesgul(true);
    ekleDugmesi_->setEnabled(false);
    QPointer<DepartmanlarGorunumu> ben(this);
    QCoro::Task<OrgEklemeSonucu> gorev =
        orgEkle(oturum_, PersonelIstemci::departmanYazimi(std::nullopt, ad, yonetici));
    const OrgEklemeSonucu sonuc = co_await std::move(gorev);
    if (!ben)
        co_return;
    ekleniyor_ = false;
    // The add card may have been taken down or rebuilt during the wait, so its widgets are checked
    // again.
    if (ekleDugmesi_) {
        ekleDugmesi_->setMesgul(false);
        ekleDugmesi_->setEnabled(true);
    }
    if (sonuc.tamam) {
        dpxBildirim(this, sonuc.metin);
        if (yeniAd_) {
            yeniAd_->setMetin({});
            yeniYoneticiId_.reset();
            // Clearing the stored id does not move the selector, so it is set back to "no manager"
            // as well.
            yeniYonetici_->setDeger(0);
        }
        co_return;
    }
    // A refusal is shown at the name field, and the input stays for another try.
    if (yeniAdAlani_)
        yeniAdAlani_->hataAyarla(sonuc.metin);
}

void DepartmanlarGorunumu::_duzenle(const Departman &departman) {
    duzenlenen_ = departman.id;
    // The second copy is the starting value that the unsaved-changes check compares with.
    duzenAd_ = duzenIlkAd_ = departman.ad;
    duzenYonetici_ = duzenIlkYonetici_ = departman.yoneticiId;
    duzenKaydediliyor_ = false;
    // Comes last: the redraw takes down the row whose button holds departman, so its values are
    // copied out first.
    ciz();
}

void DepartmanlarGorunumu::_duzenKaydet() {
    if (!duzenlenen_ || duzenKaydediliyor_)
        return;
    const QString ad = duzenAd_.trimmed();
    if (ad.isEmpty()) {
        const QString metin = QStringLiteral("Departman adı boş olamaz.");
        dpxHata(this, metin);
        return;
    }
    duzenGonder(*duzenlenen_, ad, duzenYonetici_);
}

// Saves one row under the id it was called with, since duzenlenen_ may name another row by the
// time the answer comes. After a failure the row stays in edit mode with what was typed.
QCoro::Task<> DepartmanlarGorunumu::duzenGonder(qint64 id, QString ad, std::optional<qint64> yonetici) {
    duzenKaydediliyor_ = true;
    // Redrawn at once so that the row's buttons show the busy state.
    ciz();
    QPointer<DepartmanlarGorunumu> ben(this);
    QCoro::Task<bool> islem =
        prYazimla(QPointer<QWidget>(this), oturum_, PersonelIstemci::departmanYazimi(id, ad, yonetici));
    const bool tamam = co_await std::move(islem);
    if (!ben)
        co_return;
    duzenKaydediliyor_ = false;
    if (tamam) {
        // If row 5 is being saved and the user opens row 8 meanwhile, the answer for 5 leaves 8 in
        // edit mode.
        if (duzenlenen_ == id)
            duzenlenen_.reset();
    }
    ciz();
}

void DepartmanlarGorunumu::_sil(const Departman &departman) {
    silGonder(departman);
}

// Holds its own copy of the department, as the row and the list may be replaced while the question
// is open.
QCoro::Task<> DepartmanlarGorunumu::silGonder(Departman departman) {
    QPointer<DepartmanlarGorunumu> ben(this);
    DpxOnayAyari ayar{
        .metin = departman.ad, .maddeler = {QStringLiteral("Bu işlem geri alınamaz.")}, .tehlike = true};
    const QString baslik = QStringLiteral("Departman silinsin mi?");
    const QString onay = QStringLiteral("Evet, sil");
    QCoro::Task<bool> soru = dpxOnay(this, baslik, onay, ayar);
    const bool evet = co_await std::move(soru);
    // The view may have gone while the question was open, and oturum_ is reached through it.
    if (!evet || !ben)
        co_return;
    QCoro::Task<bool> islem =
        prYazimla(QPointer<QWidget>(this), oturum_, PersonelIstemci::departmanSilmesi(departman.id));
    co_await std::move(islem);
}

} // namespace tarvix
