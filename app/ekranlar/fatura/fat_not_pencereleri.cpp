/*
 * Edits an invoice's note and its stock type through two dialogs, and the note in place through a
 * card of the detail page. Each save pairs a write with a read-back, so a write whose answer is
 * unclear can be settled by looking at what the server now holds. A note goes out under the
 * version it was read with, and a request id tied to text and version marks a repeated attempt as
 * the same one. Cancellation lines inside a note are split off, shown locked and kept out of the
 * editable text. Saves are coroutines, so the card's save checks after the wait whether the card
 * still exists.
 */
#include "app/ekranlar/fatura/fat_not_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_reddi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/noktali_birlesik.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_karti.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace tarvix {

using namespace Tema::Palet;

namespace {

using NotKaydi = FormKaydi<FatYazmaSonucu<FatNotSonucu>, FatHata>;

// The read-back of an unclear note write: the invoice's note holds what was sent.
QCoro::Task<bool> notDogrula(FatIstemci *istemci, qint64 id, QString gonderilen) {
    const FatDetay d = co_await istemci->detay(id);
    // The sent text is compared with the whole note's editable part, so cancellation lines in the
    // stored note do not make a saved write look lost.
    co_return fatNotKaydedildiMi(d.notlar, gonderilen);
}

// The dialog's and the card's note write: the text under the version it was read with.
FatDenetliYazma<FatNotSonucu> notYazmasi(FatIstemci *istemci, qint64 id, QString metin, QString surum) {
    // Id, text and version are captured by value because the write may run long after the caller's
    // frame is gone; the client is a bare pointer and has to outlive the write. The request id
    // comes in per call as k.
    return {.yaz = [istemci, id, metin,
                    surum](QString k) { return istemci->notKaydet(id, metin, std::move(k), surum); },
            .dogrula =
                [istemci, id, metin] {
                    // The lambda is no coroutine itself: it hands its captures to one that takes
                    // them by value, so the text lives in that coroutine's frame and not in a
                    // closure that may be destroyed during the wait.
                    return notDogrula(istemci, id, metin);
                }};
}

// The read-back of an unclear category write: the detail's stock type, or, when the detail does
// not carry one, the invoice's row in the list found by its number.
QCoro::Task<bool> kategoriDogrula(FatIstemci *istemci, qint64 id, QString no, QString yon, QString secili) {
    const FatDetay d = co_await istemci->detay(id);
    // A type that is present but empty is still an answer: after a removal secili is empty too,
    // and the two match.
    if (d.stokTipi)
        co_return *d.stokTipi == secili;
    // Without a number the row cannot be looked up. Throwing keeps "could not be checked" apart
    // from false, which would claim that the category was not saved.
    if (no.isEmpty())
        throw std::runtime_error("doğrulanamadı");
    // The query asks for all periods ("tumu") and sets the direction, so the invoice is not missed
    // for lying outside some default range.
    FatListeSorgusu q;
    q.yon = yon;
    q.faturaNo = no;
    q.donem = QStringLiteral("tumu");
    q.siralama = QStringLiteral("olusturma_azalan");
    q.cariId = 0;
    const FatSayfa s = co_await istemci->liste(q, 50, false, 1);
    // The number narrows the list, but the id decides: other invoices in the answer may carry a
    // matching number.
    for (const FatSatir &r : s.satirlar)
        if (r.id == id)
            co_return r.stokTipi == secili;
    // An invoice absent from the answer proves nothing about the write, so this too counts as
    // unchecked rather than as not saved.
    throw std::runtime_error("doğrulanamadı");
}

// The number and direction serve the read-back alone; the write itself needs the id and the chosen
// code, which is empty to remove the category.
FatDenetliYazma<FatKategoriSonucu> kategoriYazmasi(FatIstemci *istemci, qint64 id, QString no, QString yon,
                                                   QString secili) {
    return {
        .yaz = [istemci, id, secili](QString k) { return istemci->kategoriAta(id, secili, std::move(k)); },
        .dogrula =
            [istemci, id, no, yon, secili] {
                return kategoriDogrula(istemci, id, no, yon, secili);
            }};
}

// One choice of the category dialog: the circle, then the stock type's badge or, for the row
// that removes the category, its plain grey label.
class SecenekSatiri : public FatDaireliSecim {
public:
    SecenekSatiri(const FatKodEtiket &tip, std::function<void()> sec, QWidget *ust)
        : FatDaireliSecim(std::move(sec), 9, ust) {
        if (tip.kod.isEmpty())
            dizi()->addWidget(fatYazi(tip.etiket, 12.5, gri500, this));
        else
            dizi()->addWidget(new FatRozet(FatRozet::stokTipi(tip.kod, tip.etiket), this));
        dizi()->addStretch(1);
    }
};

} // namespace

// Splits at either line ending, drops the lines that start with the cancellation mark, joins the
// rest with \n and trims the ends. "[İptal] x\r\nA\r\n  [İptal] y\nB" splits into four lines, of
// which A and B stay, giving "A\nB". Blank lines between kept lines survive.
QString fatDuzenlenebilirNot(const QString &notu) {
    static const QRegularExpression kSatir(QStringLiteral("\r?\n"));
    QStringList kalan;
    for (const QString &s : notu.split(kSatir)) {
        qsizetype i = 0;
        while (i < s.size() && (s.at(i) == u' ' || s.at(i) == u'\t'))
            ++i;
        // Leading spaces and tabs are skipped for the test only; a kept line goes in with its
        // indentation. On a blank line i reaches the end, the view is empty and the line is kept.
        if (!QStringView(s).mid(i).startsWith(u"[İptal]"))
            kalan << s;
    }
    return kalan.join(u'\n').trimmed();
}

// Both sides pass through the same filter, so line endings, outer spaces and cancellation lines do
// not count. Read "[İptal] x\r\nabc" against sent "abc" gives true, and an empty sent text matches
// a note that holds nothing but cancellation lines.
bool fatNotKaydedildiMi(const QString &okunan, const QString &gonderilen) {
    const auto duz = [](const QString &m) {
        return fatDuzenlenebilirNot(m).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    return duz(okunan) == duz(gonderilen);
}

// Returns an empty string when the text fits, which callers take as "no error". The limit itself
// is allowed: with azami 5, "abcde" passes and "abcdef" is refused. size() counts UTF-16 units, so
// an emoji outside the basic plane counts as two.
QString fatNotSiniri(const QString &metin, int azami) {
    if (metin.size() <= azami)
        return {};
    return QStringLiteral("Not en çok ") + QString::number(azami) + QStringLiteral(" karakter olabilir.");
}

// ---- the note dialog ----

FatNotPenceresi::FatNotPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo, const QString &notu,
                                 QString surum, int azami, QWidget *ust)
    : FatFaturaDuzenleyicisi(oturum, id, std::move(faturaNo),
                             {QStringLiteral("Notu düzenle"), Ikon{0xf249}, 540, QStringLiteral("Kaydet")},
                             ust),
      surum_(std::move(surum)), azami_(azami), iptal_(fatIptalSatirlari(notu)) {
    setObjectName(QStringLiteral("fat-not-penceresi"));
    QVBoxLayout *dizi = govdeDizi();
    iptalKutusu_ = new QWidget(this);
    auto *ik = dpxDikeyDuzen(iptalKutusu_, 4);
    ik->addWidget(fatYazi(QStringLiteral("İptal kayıtları (değiştirilemez)"), 11.5, gri500, iptalKutusu_,
                          QFont::DemiBold));
    iptalMetni_ = fatYazi(QString(), 12, gri600, iptalKutusu_);
    iptalMetni_->setObjectName(QStringLiteral("fat-not-iptal"));
    iptalMetni_->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 8px;")
                                   .arg(Tema::stilRengi(gri600), Tema::stilRengi(gri100)));
    ik->addWidget(iptalMetni_);
    dizi->addWidget(iptalKutusu_);
    alan_ = new FatNotAlani(azami_, 4, 10, QStringLiteral("Bu fatura için not…"), this);
    alan_->metinAyarla(fatDuzenlenebilirNot(notu));
    // The starting text is read back from the field, not taken from the string given to it, so a
    // change the field makes on the way in does not count as an edit.
    ilk_ = alan_->metin();
    // The field keeps Esc from the box: it asks to close as "Vazgeç" does.
    connect(alan_, &FatNotAlani::esc, this, [this] { kapatIste(); });
    dizi->addWidget(alan_);
    notlariEkle();
    gunceli_ = new DpxDugme({.etiket = QStringLiteral("Güncel notu yükle"), .simge = Ikon{0xf2f9}});
    gunceli_->setObjectName(QStringLiteral("fat-not-guncel"));
    QPointer<FatNotPenceresi> ben(this);
    // The action is a plain function, not a connection that ends with the dialog, hence the
    // guarded pointer.
    gunceli_->setEylem([ben] {
        if (ben)
            ben->gunceliYukle();
    });
    // Under the error, before the warning: the notices take places 2 and 3 of the layout's end.
    dizi->insertWidget(dizi->count() - 1, gunceli_, 0, Qt::AlignLeft);
    iptalleriGoster();
    // Focus waits for the next pass of the event loop, after this constructor has returned; the
    // field as context cancels the call if it is destroyed first.
    QTimer::singleShot(0, alan_, [a = alan_] { a->odaklan(); });
}

// Compares the field's text as it stands, while kaydet() trims it: a space added at the end
// already makes the dialog dirty.
bool FatNotPenceresi::kirli() const {
    return alan_->metin() != ilk_;
}

void FatNotPenceresi::iptalleriGoster() {
    iptalKutusu_->setVisible(!iptal_.isEmpty());
    iptalMetni_->setText(iptal_.join(u'\n'));
}

std::function<void()> FatNotPenceresi::eylem() {
    return eylemi(&FatNotPenceresi::kaydet);
}

// The reload button shows only while the last refusal was for a stale version; the base's refresh
// runs first, then the parts of this dialog follow the busy state.
void FatNotPenceresi::yenile() {
    FatYazmaPenceresi::yenile();
    alan_->setEnabled(!mesgul());
    gunceli_->setVisible(bayat_);
    gunceli_->setEnabled(!mesgul());
}

QCoro::Task<> FatNotPenceresi::kaydet() {
    if (mesgul())
        co_return;
    const QString metin = alan_->metin().trimmed();
    // The length is checked on the trimmed text, the one that is sent, and before a request id is
    // asked for.
    if (const QString sinir = fatNotSiniri(metin, azami_); !sinir.isEmpty()) {
        hataAyarla(sinir);
        co_return;
    }
    // The zero character keeps text and version apart: without it "ab" with version "1" and "a"
    // with version "b1" would both read "ab1" and pass for the same request.
    const QString kimlik = kimlik_.icin(metin + QChar(0) + surum_);
    // Forgets the last refusal before the new attempt; reddedildi() sets the flag again if this
    // one is stale too.
    bayat_ = false;
    QCoro::Task<> gorev = gonder(kimlik, notYazmasi(&fatIstemciProvider(oturum_), id_, metin, surum_));
    co_await std::move(gorev);
}

// The read-back case is tested first, since such an outcome need not carry a value; the repeat
// flag is read only after checking that there is one.
FatNotPenceresi::Bildirim FatNotPenceresi::basari(const FatYazmaSonucu<FatNotSonucu> &s) const {
    const QString mesaj = s.belirsiz                   ? QStringLiteral("Not kaydedildi (doğrulandı)")
                          : s.deger && s.deger->tekrar ? QStringLiteral("Not zaten kaydedilmişti")
                                                       : QStringLiteral("Not kaydedildi");
    return {mesaj, no_};
}

// A stale version cannot be cured by sending again under the same surum_, so this refusal brings
// up the button that loads the current note.
void FatNotPenceresi::reddedildi(const FatHata &hata) {
    bayat_ = hata.guncelDegil();
    yenile();
}

// Swaps the dialog onto the invoice's current note. Whatever was typed is replaced, so text,
// starting text, cancellation lines, version and request id have to move together.
QCoro::Task<> FatNotPenceresi::gunceliYukle() {
    if (mesgul())
        co_return;
    mesgulAyarla(true);
    QCoro::Task<std::optional<IstekYaniti<FatDetay>>> gorev =
        yanitiBekle(this, fatIstemciProvider(oturum_).detay(id_));
    const std::optional<IstekYaniti<FatDetay>> yanit = co_await std::move(gorev);
    // No result means the wait ended without an answer for this dialog; the coroutine leaves
    // before touching any member, the busy state included.
    if (!yanit)
        co_return;
    if (const std::optional<FatDetay> &d = yanit->deger) {
        alan_->metinAyarla(fatDuzenlenebilirNot(d->notlar));
        ilk_ = alan_->metin();
        iptal_ = fatIptalSatirlari(d->notlar);
        iptalleriGoster();
        // The next save must go under the version of the text now in the field; the old one would
        // be refused again. The renewed request id marks that save as a new write.
        surum_ = d->teknik.guncelleme;
        kimlik_.yenile();
        hataAyarla({});
        bayat_ = false;
    } else {
        // On failure the text, version and stale flag stay as they were, so the button remains for
        // another try.
        hataAyarla(fatHataMetni(yanit->hata));
    }
    mesgulAyarla(false);
}

// The strings are taken by value because a coroutine's frame has to keep them after the caller's
// temporaries are gone; baglam and oturum must outlive the wait.
QCoro::Task<bool> fatNotPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo,
                                  QString notu, QString surum, int azami) {
    auto *p = new FatNotPenceresi(oturum, id, std::move(faturaNo), notu, std::move(surum), azami);
    co_return co_await FatYazmaPenceresi::acTamamMi(baglam, p);
}

// ---- the category dialog ----

FatKategoriPenceresi::FatKategoriPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo, QString yon,
                                           QString mevcut, QList<FatKodEtiket> tipler, QWidget *ust)
    : FatFaturaDuzenleyicisi(oturum, id, std::move(faturaNo),
                             {QStringLiteral("Sınıflandır"), Ikon{0xf02c}, 420, QStringLiteral("Kaydet"),
                              QStringLiteral(" · stok tipi")},
                             ust),
      yon_(std::move(yon)), mevcut_(mevcut), secili_(std::move(mevcut)), tipler_(std::move(tipler)) {
    setObjectName(QStringLiteral("fat-kategori-penceresi"));
    // With no types handed in, the built-in stock types fill the list, so the dialog is not left
    // with the removal row alone.
    if (tipler_.isEmpty())
        for (const auto &[kod, etiket] : fatStokTipleri())
            tipler_ << FatKodEtiket{kod, etiket};
    // The removal row is added to this copy and not to tipler_; yenile() relies on satirlar_
    // having exactly one row more than tipler_.
    QList<FatKodEtiket> satirlar = tipler_;
    satirlar << FatKodEtiket{QString(), QStringLiteral("Kategoriyi kaldır")};
    QPointer<FatKategoriPenceresi> ben(this);
    for (const FatKodEtiket &t : satirlar) {
        auto *s = new SecenekSatiri(
            t,
            [ben, kod = t.kod] {
                if (ben)
                    ben->sec(kod);
            },
            this);
        s->setObjectName(QStringLiteral("fat-kategori-") +
                         (t.kod.isEmpty() ? QStringLiteral("kaldir") : t.kod));
        satirlar_ << s;
        govdeDizi()->addWidget(s);
    }
    notlariEkle();
}

bool FatKategoriPenceresi::kirli() const {
    return secili_ != mevcut_;
}

// Ignored during a write, so the choice stays the one that was sent until basari() words the
// result.
void FatKategoriPenceresi::sec(const QString &kod) {
    if (mesgul())
        return;
    secili_ = kod;
    yenile();
}

// An empty action means there is nothing to save. For an invoice without a category both codes are
// empty, so the removal row starts out marked and offers no save.
std::function<void()> FatKategoriPenceresi::eylem() {
    if (secili_ == mevcut_)
        return {};
    return eylemi(&FatKategoriPenceresi::kaydet);
}

void FatKategoriPenceresi::yenile() {
    FatYazmaPenceresi::yenile();
    for (qsizetype i = 0; i < satirlar_.size(); ++i) {
        // Rows follow the order of tipler_, with the removal row last. With 3 types there are 4
        // rows: index 3 lies past the list, gets the empty code and is marked when secili_ is
        // empty.
        const QString kod = i < tipler_.size() ? tipler_[i].kod : QString();
        static_cast<SecenekSatiri *>(satirlar_[i])->ayarla(kod == secili_, !mesgul());
    }
}

QCoro::Task<> FatKategoriPenceresi::kaydet() {
    if (mesgul())
        co_return;
    // The choice alone signs the request, as no version goes with a category write.
    const QString kimlik = kimlik_.icin(secili_);
    QCoro::Task<> gorev =
        gonder(kimlik, kategoriYazmasi(&fatIstemciProvider(oturum_), id_, no_, yon_, secili_));
    co_await std::move(gorev);
}

// The choice sent: sec() leaves it while the write runs.
FatKategoriPenceresi::Bildirim
FatKategoriPenceresi::basari(const FatYazmaSonucu<FatKategoriSonucu> &s) const {
    if (secili_.isEmpty())
        return {QStringLiteral("Kategori kaldırıldı"), no_};
    // The server's label is preferred; a result confirmed by read-back may have no value, and then
    // the name comes from the code.
    const QString etiket = s.deger && !s.deger->etiket.isEmpty() ? s.deger->etiket : fatStokTipAdi(secili_);
    return {QStringLiteral("Fatura sınıflandırıldı") +
                (s.belirsiz ? QStringLiteral(" (doğrulandı)") : QString()),
            noktaliBirlesik({no_, etiket})};
}

QCoro::Task<bool> fatKategoriPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo,
                                       QString yon, QString mevcut, QList<FatKodEtiket> tipler) {
    auto *p = new FatKategoriPenceresi(oturum, id, std::move(faturaNo), std::move(yon), std::move(mevcut),
                                       std::move(tipler));
    co_return co_await FatYazmaPenceresi::acTamamMi(baglam, p);
}

// ---- the detail's note card ----

FatNotKarti::FatNotKarti(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("fat-not-karti"));
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8, {16, 12, 16, 14});
    // The locked lines are built once here; ciz() redraws the editable text but never these rows.
    for (const QString &s : fatIptalSatirlari(ayar_.detay.notlar)) {
        auto *satir = new QHBoxLayout;
        satir->setSpacing(6);
        satir->addWidget(new IkonEtiketi(Ikon{0xf023}, 10, QColor(gri400), govde), 0, Qt::AlignTop);
        satir->addWidget(fatYazi(s, 12, gri500, govde), 1);
        dizi->addLayout(satir);
    }
    metin_ = fatYazi(QString(), 13, gri800, govde);
    metin_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dizi->addWidget(metin_);

    // Editing is the editor card: Ctrl+S and "Kaydet" save unless a save runs, Esc and "Vazgeç"
    // ask before typed text is dropped, a refusal naming the note shows under it.
    auto *alanlar = new QWidget;
    auto *dd = dpxDikeyDuzen(alanlar, 8);
    alan_ = new FatNotAlani(ayar_.azami, 3, 8, QStringLiteral("Bu fatura için not…"), alanlar);
    dd->addWidget(alan_);
    auto *alanHatasi = new FatNot(QString(), QStringLiteral("hata"), alanlar);
    alanHatasi->setObjectName(QStringLiteral("fat-not-alan-hatasi"));
    alanHatasi->hide();
    dd->addWidget(alanHatasi);
    uyariNotu_ = new FatNot(QString(), QStringLiteral("uyari"), alanlar);
    dd->addWidget(uyariNotu_);
    duzenleme_ = new DpxFormKarti({.ad = QStringLiteral("fat-not-karti-form"),
                                   .govde = alanlar,
                                   .vazgecEtiketi = QStringLiteral("Vazgeç")},
                                  govde);
    // Registers the field under the name a refusal uses for it, so an error for "notlar" lands
    // below the field; an empty optional hides it again.
    duzenleme_->alanKaydet(QStringLiteral("notlar"), alan_, [alanHatasi](const std::optional<QString> &hata) {
        alanHatasi->metinAyarla(hata.value_or(QString()));
        alanHatasi->setVisible(hata.has_value());
    });
    // Both sides are trimmed, so outer spaces alone do not make the card dirty, and outside
    // editing it never is, whatever text the hidden field still holds.
    duzenleme_->kirliIslevAyarla([this] {
        return duzenleniyor_ && alan_->metin().trimmed() != fatDuzenlenebilirNot(ayar_.detay.notlar);
    });
    formBekcisiKur(&oturum_, duzenleme_);
    connect(&duzenleme_->durum(), &DpxFormDurumu::mesgulDegisti, this, [this] { ciz(); });
    vazgec_ = duzenleme_->vazgecDugmesi();
    kaydet_ = duzenleme_->birincilDugme();
    dizi->addWidget(duzenleme_);
    QPointer<FatNotKarti> ben(this);
    // The form exists even while hidden, so a save request that arrives outside editing is dropped
    // here.
    connect(duzenleme_, &DpxFormKarti::kaydetIstendi, this, [this] {
        if (duzenleniyor_)
            kaydet();
    });
    connect(duzenleme_, &DpxFormKarti::vazgecildi, this, &FatNotKarti::birak);
    // Esc only asks to leave; birak() runs once the form reports that leaving was accepted.
    connect(alan_, &FatNotAlani::esc, duzenleme_, &DpxFormKarti::vazgecIste);

    // A read-only card gets no edit link at all, which is why ciz() tests the pointer before using
    // it.
    if (ayar_.duzenlenebilir) {
        duzenle_ = new DpxBaglanti(QStringLiteral("Düzenle"), [ben] {
            if (ben)
                ben->baslat();
        });
        duzenle_->setObjectName(QStringLiteral("fat-not-duzenle"));
    }
    auto *baslik = new DpxKartBasligi(Ikon{0xf249}, QColor(amber600), QStringLiteral("Notlar"), {}, duzenle_);
    auto *kart = new DpxKart(baslik, govde);
    auto *dis = dpxDikeyDuzen(this);
    dis->addWidget(kart);
    ciz();
}

bool FatNotKarti::mesgul() const {
    return duzenleme_->mesgul();
}

QString FatNotKarti::hata() const {
    return duzenleme_->sonuc().value_or(QString());
}

QString FatNotKarti::gosterilen() const {
    return metin_->text();
}

// Redraws the card from the detail, the editing flag, the warning and the form's busy state;
// whoever changes one of these calls it afterwards.
void FatNotKarti::ciz() {
    const QString notu = fatDuzenlenebilirNot(ayar_.detay.notlar);
    const bool iptalVar = !fatIptalSatirlari(ayar_.detay.notlar).isEmpty();
    metin_->setVisible(!duzenleniyor_);
    if (notu.isEmpty()) {
        // "Not yok." appears only when the note is wholly empty. With "[İptal] x" alone the
        // editable part is empty too, but the locked row already stands above, so the text stays
        // blank.
        metin_->setText(iptalVar ? QString() : QStringLiteral("Not yok."));
        metin_->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri400)));
    } else {
        metin_->setText(notu);
        metin_->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri800)));
    }
    duzenleme_->setVisible(duzenleniyor_);
    if (duzenle_)
        duzenle_->setVisible(ayar_.duzenlenebilir && !duzenleniyor_);
    alan_->setEnabled(!mesgul());
    uyariNotu_->metinAyarla(uyari_);
    uyariNotu_->setVisible(!uyari_.isEmpty());
}

// Starts each edit afresh: the text comes from the detail, so typing dropped earlier does not
// return, and a new request id with no signature keeps this edit's save apart from those of the
// last one.
void FatNotKarti::baslat() {
    duzenleniyor_ = true;
    alan_->metinAyarla(fatDuzenlenebilirNot(ayar_.detay.notlar));
    kimlik_ = fatIstekKimligi();
    imza_.reset();
    uyari_.clear();
    duzenleme_->sonucAyarla(std::nullopt);
    duzenleme_->alanHatalariAyarla({});
    ciz();
    alan_->odaklan();
}

// Leaves the field's text and the request id alone, since baslat() resets both before they are
// used again.
void FatNotKarti::birak() {
    duzenleniyor_ = false;
    uyari_.clear();
    duzenleme_->sonucAyarla(std::nullopt);
    duzenleme_->alanHatalariAyarla({});
    ciz();
}

QCoro::Task<> FatNotKarti::kaydet() {
    if (mesgul())
        co_return;
    const QString metin = alan_->metin().trimmed();
    if (const QString sinir = fatNotSiniri(metin, ayar_.azami); !sinir.isEmpty()) {
        duzenleme_->sonucAyarla(sinir);
        co_return;
    }
    const QString surum = ayar_.detay.teknik.guncelleme;
    const QString imza = metin + QChar(0) + surum;
    // Sending the same text and version again keeps the request id, so a retry is recognisable as
    // one; a change of either takes a new id. Save "A", retry "A": same id; then "B": new id. The
    // first save finds no signature and uses the id from baslat().
    if (imza_ && *imza_ != imza)
        kimlik_ = fatIstekKimligi();
    imza_ = imza;
    // Both stay usable when the card goes during the write: the reload and the page it is on.
    const std::function<void()> tazele = fatTazeleyici(oturum_);
    QPointer<QWidget> sayfa = window();
    // Number and busy callback are copied for the same reason: after the wait, members may be read
    // only through ben.
    const QString no = ayar_.detay.faturaNo;
    const std::function<void(bool)> mesgulBildir = ayar_.mesgul;
    uyari_.clear();
    duzenleme_->sonucAyarla(std::nullopt);
    duzenleme_->alanHatalariAyarla({});
    ciz();
    QPointer<FatNotKarti> ben(this);
    // Filled by the write, then read by the refusal handler and by the code after the wait; shared
    // ownership keeps it alive for whichever finishes last.
    auto son = std::make_shared<std::optional<FatYazmaSonucu<FatNotSonucu>>>();
    NotKaydi::Yazma yazma = [denetli = notYazmasi(&fatIstemciProvider(oturum_), ayar_.detay.id, metin, surum),
                             kimlik = kimlik_, son] {
        return fatFormYazmasi<FatNotSonucu>(denetli, kimlik, son);
    };
    // An open outcome is the card's warning, worded by its read-back; a refusal the one save's way:
    // what names the note under it, the rest on the card's outcome line.
    NotKaydi::Ayar ayar;
    ayar.reddet = [ben, son](const QString &metin, const std::optional<FatHata> &hata) {
        if (!ben)
            return;
        // The open outcome is tested first: it may be saved after all, so it shows as a warning
        // and not as an error on the field.
        if (*son && (*son)->belirsiz)
            ben->uyari_ = (*son)->belirsizMetni();
        else
            formRetGoster(ben->duzenleme_->durum(),
                          hata ? modulAlanHatalari(*hata) : QList<std::pair<QString, QString>>(), metin);
        ben->ciz();
    };
    if (mesgulBildir)
        mesgulBildir(true);
    QCoro::Task<NotKaydi::Sonuc> gorev =
        NotKaydi::kaydet(duzenleme_->durum(), std::move(yazma), std::move(ayar));
    const NotKaydi::Sonuc s = co_await std::move(gorev);
    // Pairs with the call before the wait and stands ahead of every return below, so the listener
    // is not left busy, even when the card is gone.
    if (mesgulBildir)
        mesgulBildir(false);
    // Nothing was sent or no outcome was stored: no reload and no message. Past this point *son
    // holds a result.
    if (s.gonderilmedi || !*son)
        co_return;
    const bool tamam = s.sonuc.has_value();
    // The reload runs whether or not the card still exists, and before ben is tested, since it may
    // be what takes the card away.
    if (tamam)
        tazele();
    const QString basari =
        (*son)->belirsiz ? QStringLiteral("Not kaydedildi (doğrulandı)") : QStringLiteral("Not kaydedildi");
    if (ben) {
        // A failure needs nothing more here, as the refusal handler has already shown it on the
        // card; editing stays open with the typed text.
        if (tamam) {
            ben->duzenleniyor_ = false;
            ben->ciz();
            dpxBildirim(ben->window(), basari);
        }
        co_return;
    }
    // The card went while the write ran: the page it was on still hears the outcome.
    if (!sayfa)
        co_return;
    if (tamam)
        dpxBildirim(sayfa, basari, {.alt = no});
    else
        dpxBildirim(
            sayfa, QStringLiteral("Not kaydedilemedi"),
            {.alt = (*son)->belirsiz ? (*son)->belirsizMetni() : (*son)->hata->message(), .hata = true});
}

} // namespace tarvix
