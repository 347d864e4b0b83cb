/*
 * Runs two dialogs that tie an invoice to an account: one searches for an existing account, the
 * other creates one from a title and tax number. Both follow the same path: eylem offers the
 * action, the action checks its input, asks for confirmation, takes a key for the content and
 * hands gonder a pair of functions, the write and the read-back that settles an unclear answer.
 * basari then words the toast, falling back on the name remembered just before sending. In the
 * search dialog the list is redrawn from the members after each change of state.
 */
#include "app/ekranlar/fatura/fat_cari_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/noktali_birlesik.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QProgressBar *inceCubuk(QWidget *ust) {
    auto *c = dpxMesgulCizgisi(3, ust);
    return c;
}

// An unclear link is read back: the invoice's linked account is the chosen one.
QCoro::Task<bool> baglandiMi(FatIstemci *istemci, qint64 id, qint64 cariId) {
    const FatDetay d = co_await istemci->detay(id);
    co_return d.cari.bagli &&d.cari.bagli->id == cariId;
}

FatDenetliYazma<FatCariBagSonucu> baglamaYazmasi(FatIstemci *istemci, qint64 id, qint64 cariId) {
    return {.yaz = [istemci, id, cariId](QString k) { return istemci->cariBagla(id, cariId, std::move(k)); },
            .dogrula =
                [istemci, id, cariId] {
                    // The lambda just calls a named coroutine, which copies its by-value arguments
                    // into its own frame. A lambda that was itself a coroutine would read its
                    // captures from the closure, which may be gone after a suspension.
                    return baglandiMi(istemci, id, cariId);
                }};
}

// An unclear create-and-link: another account than before is linked now; the one of before still
// linked cannot tell whether the write came.
QCoro::Task<bool> eklendiMi(FatIstemci *istemci, qint64 id, qint64 onceki) {
    const FatDetay d = co_await istemci->detay(id);
    if (!d.cari.bagli)
        co_return false;
    // With no account before (0) and 12 linked now, the write arrived; likewise with 12 before and
    // 15 now. With 12 before and 12 now, the create may have matched that same account or never
    // arrived.
    if (onceki < 1 || d.cari.bagli->id != onceki)
        co_return true;
    // Thrown rather than answered with false, because false would claim that the write did not
    // happen.
    throw std::runtime_error("doğrulanamadı");
}

// The previous account goes to the read-back alone; the write does not send it. The title and
// number are captured by value, so they do not depend on the dialog's fields after this returns.
FatDenetliYazma<FatCariBagSonucu> eklemeYazmasi(FatIstemci *istemci, qint64 id, QString unvan, QString vkn,
                                                qint64 onceki) {
    return {.yaz = [istemci, id, unvan,
                    vkn](QString k) { return istemci->cariEkleBagla(id, std::move(k), unvan, vkn); },
            .dogrula =
                [istemci, id, onceki] {
                    return eklendiMi(istemci, id, onceki);
                }};
}

// The toast's second line by the linked account of the answer, or yedekAd when it names none.
QString bagAltMetni(const FatYazmaSonucu<FatCariBagSonucu> &s, const QString &yedekAd) {
    // Three things may be absent: the answer itself, the account in it, or that account's name. In
    // each case the name the dialog sent is shown instead.
    const QString ad = s.deger && s.deger->cari && !s.deger->cari->ad.isEmpty() ? s.deger->cari->ad : yedekAd;
    return fatCariBagAltMetni(ad, s.deger ? s.deger->baglanan : 0);
}

// One candidate: the name in bold ("Cari #id" without one), its tax number and type under it, a
// blue check while it is the chosen one.
class AdaySatiri : public FatSecimSatiri {
public:
    AdaySatiri(const FatCariAday &a, std::function<void()> sec, QWidget *ust)
        : FatSecimSatiri(std::move(sec), ust) {
        auto *dizi = dpxYatayDuzen(this, 8, {12, 8, 12, 8});
        auto *metinler = new QVBoxLayout;
        metinler->setSpacing(2);
        QLabel *ad = fatYazi(a.ad.isEmpty() ? QStringLiteral("Cari #") + QString::number(a.id) : a.ad, 13,
                             gri900, this, QFont::DemiBold);
        ad->setWordWrap(false);
        metinler->addWidget(ad);
        if (const QString alt = noktaliBirlesik({a.vkn, a.tipEtiketi}); !alt.isEmpty())
            metinler->addWidget(fatYazi(alt, 11.5, gri500, this));
        dizi->addLayout(metinler, 1);
        isaret_ = new IkonEtiketi(Ikon{0xf00c}, 13, QColor(mavi600), this);
        dizi->addWidget(isaret_);
    }
    void ayarla(bool secili, bool etkin) override {
        FatSecimSatiri::ayarla(secili, etkin);
        isaret_->setVisible(secili);
    }

private:
    IkonEtiketi *isaret_;
};

} // namespace

QString fatCariBagAltMetni(const QString &ad, qint64 baglanan) {
    // A count of 3 gives "3 fatura bağlandı" after the name; 0 or less passes an empty second
    // part.
    return noktaliBirlesik(
        {ad, baglanan > 0 ? QString::number(baglanan) + QStringLiteral(" fatura bağlandı") : QString()});
}

// ---- linking to an account found by a search ----

FatCariBaglaPenceresi::FatCariBaglaPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo,
                                             std::optional<FatAd> oneri, bool oneriSecili, QWidget *ust)
    : FatFaturaDuzenleyicisi(oturum, id, std::move(faturaNo),
                             {QStringLiteral("Cari bağla"), Ikon{0xf0c1}, 500, QStringLiteral("Bağla")},
                             ust) {
    setObjectName(QStringLiteral("fat-cari-bagla-penceresi"));
    // The suggestion takes the shape of a search result so that it can share the list and the
    // selection with them. Its type label is used to tell why it is offered.
    if (oneri)
        oneri_ = FatCariAday{.id = oneri->id,
                             .ad = oneri->ad,
                             .vkn = oneri->vkn,
                             .tipEtiketi = oneriSecili ? QStringLiteral("Önerilen eşleşme")
                                                       : QStringLiteral("Ünvanı benzeyen cari — VKN farklı")};
    // Without a suggestion this copies an empty optional, so nothing is selected whatever
    // oneriSecili says.
    if (oneriSecili)
        secili_ = oneri_;
    // The starting choice is kept so that a preselected suggestion does not count as an edit.
    ilkSecili_ = secili_ ? secili_->id : 0;
    // Each keystroke restarts this single-shot timer, so a search starts once typing has paused
    // for kAramaBeklemesiMs. The text is read when the timer fires, not when the key was pressed.
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setInterval(kAramaBeklemesiMs);
    // The returned task is dropped here. QCoro starts a task at once and lets it run on without
    // its handle, so aramaYap has to check for itself that the dialog still exists.
    connect(&zamanlayici_, &QTimer::timeout, this, [this] { aramaYap(arama_->metin()); });

    QVBoxLayout *dizi = govdeDizi();
    auto *buyutec = new IkonEtiketi(Ikon{0xf002}, 12, QColor(gri400));
    QPointer<FatCariBaglaPenceresi> ben(this);
    arama_ = new DpxGirdi({.ipucu = QStringLiteral("Cari ünvanı ya da VKN (en az 2 karakter)…"),
                           .onEk = buyutec,
                           .degisti =
                               [ben](const QString &m) {
                                   if (ben)
                                       ben->aramaDegisti(m);
                               },
                           .otomatikOdak = true},
                          this);
    arama_->setObjectName(QStringLiteral("fat-cari-arama"));
    dizi->addWidget(arama_);
    cubuk_ = inceCubuk(this);
    dizi->addWidget(cubuk_);
    aramaNotu_ = new FatNot(QString(), QStringLiteral("hata"), this);
    dizi->addWidget(aramaNotu_);
    liste_ = new QWidget(this);
    listeDizi_ = dpxDikeyDuzen(liste_, 6);
    dizi->addWidget(liste_);
    bos_ = fatYazi(QString(), 12.5, gri400, this);
    bos_->setAlignment(Qt::AlignCenter);
    bos_->setObjectName(QStringLiteral("fat-cari-bos"));
    dizi->addWidget(bos_);
    dizi->addWidget(new FatNot(kFatCariBagNotu, QStringLiteral("bilgi"), this));
    notlariEkle();
    // Has to come last: it touches the search box, bar, error note, list and empty text, all of
    // which must exist by then.
    listeyiCiz();
}

// The suggestion stays on top of the results unless the search returned the same account, whose
// own row then stands. With suggestion 42, results {7} list as 42, 7, while results {7, 42} list
// unchanged.
QList<FatCariAday> FatCariBaglaPenceresi::listelenen() const {
    QList<FatCariAday> l;
    const bool donduMu = oneri_ && std::any_of(adaylar_.begin(), adaylar_.end(),
                                               [this](const FatCariAday &a) { return a.id == oneri_->id; });
    if (oneri_ && !donduMu)
        l << *oneri_;
    l << adaylar_;
    return l;
}

bool FatCariBaglaPenceresi::kirli() const {
    // No choice counts as 0. Opened with 42 preselected, the dialog is clean; choosing 57 makes it
    // dirty, and choosing 42 again makes it clean.
    return (secili_ ? secili_->id : 0) != ilkSecili_;
}

// Gives a text only when the list is empty, no search is running and no error is shown, so the
// messages do not compete. A dialog opened with a suggestion therefore never shows it. The limit
// of 2 characters must match the one in aramaYap.
QString FatCariBaglaPenceresi::bosMetni() const {
    if (!listelenen().isEmpty() || araniyor_ || !aramaHatasi_.isEmpty())
        return {};
    return arama_->metin().trimmed().size() >= 2 ? QStringLiteral("Eşleşen cari bulunamadı.")
                                                 : QStringLiteral("Aramak için yazın.");
}

void FatCariBaglaPenceresi::aramaDegisti(const QString &) {
    zamanlayici_.start();
}

QCoro::Task<> FatCariBaglaPenceresi::aramaYap(QString metin) {
    // Raised before the length check, so that shortening the text to one character also
    // invalidates a search still on its way; its late answer would otherwise refill the cleared
    // list.
    const int no = ++aramaNo_;
    if (metin.trimmed().size() < 2) {
        adaylar_.clear();
        aramaHatasi_.clear();
        araniyor_ = false;
        listeyiCiz();
        co_return;
    }
    araniyor_ = true;
    // Shows the busy bar while the previous results stay listed until the answer comes.
    listeyiCiz();
    QPointer<FatCariBaglaPenceresi> ben(this);
    FatIstemci *istemci = &fatIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<QList<FatCariAday>>> gorev = yanitiBekle(istemci->cariAra(metin));
    IstekYaniti<QList<FatCariAday>> yanit = co_await std::move(gorev);
    std::optional<QList<FatCariAday>> &sonuc = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    // Only the last search's answer counts.
    if (!ben || no != ben->aramaNo_)
        co_return;
    if (sonuc) {
        adaylar_ = *sonuc;
        aramaHatasi_.clear();
    } else {
        // The earlier candidates are kept on a failure, so they remain selectable under the error
        // note.
        aramaHatasi_ = fatHataMetni(hata);
    }
    araniyor_ = false;
    listeyiCiz();
}

// Ignored while a write is running. The account is copied into secili_ before the redraw, because
// aday may refer to the copy held by the clicked row, and the redraw clears the rows. yenile
// follows so that the window takes up the new choice.
void FatCariBaglaPenceresi::sec(const FatCariAday &aday) {
    if (mesgul())
        return;
    secili_ = aday;
    listeyiCiz();
    yenile();
}

// Rebuilds the rows and the texts around them from the members alone, so callers change the state
// first and then call this.
void FatCariBaglaPenceresi::listeyiCiz() {
    dpxDuzeniBosalt(listeDizi_);
    QPointer<FatCariBaglaPenceresi> ben(this);
    for (const FatCariAday &a : listelenen()) {
        auto *s = new AdaySatiri(
            a,
            [ben, a] {
                if (ben)
                    ben->sec(a);
            },
            liste_);
        // Matched by id, not by position. A chosen account that a later search does not return has
        // no row to mark, yet it stays in secili_ and is still the one bagla sends.
        s->ayarla(secili_ && secili_->id == a.id, !mesgul());
        listeDizi_->addWidget(s);
    }
    liste_->setVisible(listeDizi_->count() > 0);
    cubuk_->setVisible(araniyor_);
    aramaNotu_->metinAyarla(aramaHatasi_);
    aramaNotu_->setVisible(!aramaHatasi_.isEmpty());
    const QString bos = bosMetni();
    bos_->setText(bos);
    bos_->setVisible(!bos.isEmpty());
}

std::function<void()> FatCariBaglaPenceresi::eylem() {
    // An empty function stands for no action while no account is chosen.
    if (!secili_)
        return {};
    return eylemi(&FatCariBaglaPenceresi::bagla);
}

// Rows are adjusted in place rather than rebuilt: each keeps its selection and takes just the new
// enabled state. The cast relies on listeDizi_ holding nothing but FatSecimSatiri widgets, so
// another kind of widget must not be added to that layout.
void FatCariBaglaPenceresi::yenile() {
    FatYazmaPenceresi::yenile();
    for (int i = 0; i < listeDizi_->count(); ++i)
        if (auto *s = static_cast<FatSecimSatiri *>(listeDizi_->itemAt(i)->widget()))
            s->ayarla(s->secili(), !mesgul());
}

QCoro::Task<> FatCariBaglaPenceresi::bagla() {
    // Repeated here because the action may be triggered again while its question is open or its
    // write is running.
    if (!secili_ || mesgul() || soruyor())
        co_return;
    // Copied before the question, so the account named in it is the one that is sent even if
    // secili_ changes during the wait.
    const FatCariAday aday = *secili_;
    const QString soru = QStringLiteral("«") + aday.ad + QStringLiteral("» carisine bağlansın mı?");
    const QString onay = QStringLiteral("Bağla");
    QCoro::Task<bool> soruGorevi = onayla(soru, kFatCariBagNotu, onay);
    if (!co_await std::move(soruGorevi))
        co_return;
    // The key is requested for what is being sent, here the account id alone.
    const QString kimlik = kimlik_.icin(QString::number(aday.id));
    // Must be set before gonder, since basari uses it when the answer names no account.
    gonderilenAd_ = aday.ad;
    QCoro::Task<> gorev = gonder(kimlik, baglamaYazmasi(&fatIstemciProvider(oturum_), id_, aday.id));
    co_await std::move(gorev);
}

FatCariBaglaPenceresi::Bildirim
FatCariBaglaPenceresi::basari(const FatYazmaSonucu<FatCariBagSonucu> &s) const {
    return {s.belirsiz ? QStringLiteral("Cari bağlandı (doğrulandı)") : QStringLiteral("Cari bağlandı"),
            bagAltMetni(s, gonderilenAd_)};
}

QCoro::Task<bool> fatCariBaglaPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo,
                                        std::optional<FatAd> oneri, QString faturaVkn) {
    // Worked out before the next line moves oneri away. A suggestion that is not preselected is
    // still listed, with the label saying that its tax number differs.
    const bool secili = fatOneriSecilir(oneri, faturaVkn);
    auto *p = new FatCariBaglaPenceresi(oturum, id, std::move(faturaNo), std::move(oneri), secili);
    co_return co_await FatYazmaPenceresi::acTamamMi(baglam, p);
}

// ---- creating an account and linking to it ----

FatCariEkleBaglaPenceresi::FatCariEkleBaglaPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo,
                                                     qint64 oncekiCari, QString unvan, QString vkn,
                                                     QWidget *ust)
    : FatFaturaDuzenleyicisi(
          oturum, id, std::move(faturaNo),
          {QStringLiteral("Cari oluştur ve bağla"), Ikon{0xf234}, 460, QStringLiteral("Oluştur ve bağla")},
          ust),
      oncekiCari_(oncekiCari) {
    setObjectName(QStringLiteral("fat-cari-ekle-penceresi"));
    QVBoxLayout *dizi = govdeDizi();
    dizi->addWidget(new DpxEtiket(QStringLiteral("Ünvan"), false, this));
    unvan_ = new DpxGirdi(
        {.metin = unvan, .ipucu = QStringLiteral("Boşsa faturanın karşı tarafı"), .otomatikOdak = true},
        this);
    unvan_->setObjectName(QStringLiteral("fat-cari-unvan"));
    dizi->addWidget(unvan_);
    unvanHatasi_ = fatYazi(QString(), 11.5, kirmizi600, this);
    dizi->addWidget(unvanHatasi_);
    dizi->addWidget(new DpxEtiket(QStringLiteral("VKN / TCKN"), false, this));
    vkn_ = new DpxGirdi(
        {.metin = yalnizRakam(vkn), .ipucu = QStringLiteral("10 ya da 11 hane"), .sayisal = true}, this);
    vkn_->setObjectName(QStringLiteral("fat-cari-vkn"));
    dizi->addWidget(vkn_);
    vknHatasi_ = fatYazi(QString(), 11.5, kirmizi600, this);
    dizi->addWidget(vknHatasi_);
    dizi->addWidget(new FatNot(kFatCariEkleNotu, QStringLiteral("bilgi"), this));
    notlariEkle();
    // Ties each field key to its box and to the label under it. The keys must match those used in
    // kaydet, in alanHatasi and in the server's refusals, or an error would have no label to
    // appear in.
    for (const auto &[anahtar, etiket] :
         {std::pair{QStringLiteral("unvan"), unvanHatasi_}, std::pair{QStringLiteral("vkn"), vknHatasi_}}) {
        // A plain copy of the pointer for the callback, because the pairs live no longer than this
        // loop.
        QLabel *e = etiket;
        e->hide();
        alanlar().kaydet(anahtar, anahtar == u"unvan" ? unvan_ : vkn_, [e](const std::optional<QString> &h) {
            e->setText(h.value_or(QString()));
            e->setVisible(h.has_value());
        });
    }
    // Read back from the boxes rather than taken from the parameters, so a prefilled value that
    // was reduced on the way in, such as the tax number, does not count as an edit.
    ilkUnvan_ = unvan_->metin();
    ilkVkn_ = vkn_->metin();
}

QString FatCariEkleBaglaPenceresi::alanHatasi(const QString &anahtar) const {
    return alanlar().hata(anahtar).value_or(QString());
}

bool FatCariEkleBaglaPenceresi::kirli() const {
    // Compares the raw text: a trailing space in the title makes the dialog dirty although kaydet
    // trims it before sending.
    return unvan_->metin() != ilkUnvan_ || vkn_->metin() != ilkVkn_;
}

std::function<void()> FatCariEkleBaglaPenceresi::eylem() {
    // Offered whatever the fields hold; the input is checked in kaydet, where an error can be
    // shown under its field.
    return eylemi(&FatCariEkleBaglaPenceresi::kaydet);
}

QCoro::Task<> FatCariEkleBaglaPenceresi::kaydet() {
    if (mesgul() || soruyor())
        co_return;
    const QString unvan = unvan_->metin().trimmed();
    const QString vkn = yalnizRakam(vkn_->metin());
    // An empty number is allowed, as is an empty title. Nine digits put the error under the field
    // and end the call before the question is asked.
    if (vkn.size() != 0 && vkn.size() != 10 && vkn.size() != 11) {
        alanlar().ayarla({{QStringLiteral("vkn"), QStringLiteral("VKN 10, TCKN 11 haneli olmalı.")}});
        co_return;
    }
    const QString soru = QStringLiteral("Cari kartı oluşturulsun mu?");
    const QString onay = QStringLiteral("Oluştur ve bağla");
    QCoro::Task<bool> soruGorevi = onayla(soru, kFatCariEkleNotu, onay);
    if (!co_await std::move(soruGorevi))
        co_return;
    // The zero character keeps the two parts apart. Without it, title "Ada 1" with 23456789012 and
    // title "Ada 12" with 3456789012 would join into the same text and ask for the same key.
    const QString kimlik = kimlik_.icin(unvan + QChar(0) + vkn);
    // Earlier field errors are cleared once the user has confirmed; cancelling the question leaves
    // them in place.
    alanlar().ayarla({});
    gonderilenUnvan_ = unvan;
    QCoro::Task<> gorev =
        gonder(kimlik, eklemeYazmasi(&fatIstemciProvider(oturum_), id_, unvan, vkn, oncekiCari_));
    co_await std::move(gorev);
}

FatCariEkleBaglaPenceresi::Bildirim
FatCariEkleBaglaPenceresi::basari(const FatYazmaSonucu<FatCariBagSonucu> &s) const {
    // The unclear case is tested first because its read-back sees that an account is linked but
    // not whether it was created. An answer without a value falls to the last text.
    const QString mesaj = s.belirsiz                        ? QStringLiteral("Cari bağlandı (doğrulandı)")
                          : s.deger && s.deger->olusturuldu ? QStringLiteral("Cari oluşturuldu ve bağlandı")
                                                            : QStringLiteral("Mevcut cariye bağlandı");
    return {mesaj, bagAltMetni(s, gonderilenUnvan_)};
}

void FatCariEkleBaglaPenceresi::reddedildi(const FatHata &hata) {
    // The refusal's errors go through the same keys as the local check, so they appear under the
    // boxes registered in the constructor.
    alanlar().ayarla(hata.hatalar());
}

// Pass 0 as oncekiCari when no account is linked yet; the read-back then takes a linked account as
// proof of the write.
QCoro::Task<bool> fatCariEkleBaglaPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo,
                                            qint64 oncekiCari, QString unvan, QString vkn) {
    auto *p = new FatCariEkleBaglaPenceresi(oturum, id, std::move(faturaNo), oncekiCari, std::move(unvan),
                                            std::move(vkn));
    co_return co_await FatYazmaPenceresi::acTamamMi(baglam, p);
}

} // namespace tarvix
