/*
 * Runs the cafe register's X/Z window, which has three tabs: the end-of-day close, an interim
 * report and the history of past closes. The loaded summary, the counted cash, the note and the
 * banknote counts live in members, and kur() rebuilds the widgets from them, while plain typing
 * refreshes just the difference box. yukle() fetches the summary; kapat() asks for confirmation
 * and sends the close through o_.akislar, whose stage decides what the Z tab shows. A close with
 * an unclear answer goes on through tekrarDene(), and both routes end in kapanistanSonra().
 * Coroutines that touch members after a wait check a QPointer first, since the window can be
 * destroyed meanwhile. kafeZPenceresiAc() supplies the dependencies and calls cerceve() before the
 * dialog opens.
 */
#include "app/ekranlar/kafe/kafe_z_penceresi.h"

#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_fis_bas.h"
#include "app/ekranlar/kafe/kafe_kasa_ayar_penceresi.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_rapor_fisleri.h"
#include "app/ekranlar/kafe/kafe_z_akisi.h"
#include "app/ekranlar/kafe/kafe_z_gecmisi.h"
#include "app/ekranlar/kafe/kafe_z_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

// Named, not anonymous: the unity build joins this file with others.
namespace zpencere {

// Font Awesome: cash register, lock, print, rotate, check, question, clock-rotate, file.
constexpr Ikon kKasa{0xF788};
constexpr Ikon kKilit{0xF023};
constexpr Ikon kYazici{0xF02F};
constexpr Ikon kYenile{0xF2F1};
constexpr Ikon kTamam{0xF00C};
constexpr Ikon kSoru{0x3F};
constexpr Ikon kGecmis{0xF1DA};
constexpr Ikon kRapor{0xF15C};
constexpr Ikon kHesap{0xF1EC};
constexpr Ikon kBanknot{0xF0D6};

// Without anahtar the band keeps an empty object name, so findChild cannot look it up by name.
kafe::ZBant *bant(const QString &metin, KfTon ton, const QString &anahtar = {}) {
    auto *b = new kafe::ZBant(metin, ton);
    if (!anahtar.isEmpty())
        b->setObjectName(anahtar);
    return b;
}

// The column a close's outcome shows in, at most 460 wide in dis: its icon in renk and its title,
// centred. The rest is added to the column given back.
QVBoxLayout *sonucSutunu(QWidget *dis, const QString &ad, Ikon simge, const QColor &renk,
                         const QString &baslik) {
    // The layout belongs to dis and stretches w with it until w reaches its maximum width; the
    // caller owns dis and puts it on screen.
    auto *od = new QHBoxLayout(dis);
    auto *w = new QWidget;
    w->setObjectName(ad);
    w->setMaximumWidth(460);
    od->addWidget(w);
    auto *d = new QVBoxLayout(w);
    d->setSpacing(12);
    d->addWidget(new IkonEtiketi(simge, 34, renk), 0, Qt::AlignHCenter);
    d->addWidget(kfEtiket(baslik, dpxYazi(20, QFont::Bold), KfPalet::murekkep, Qt::AlignHCenter));
    return d;
}

// The text is upper-cased by kfBuyukHarf before it is drawn, so callers pass ordinary sentence
// case.
QWidget *baslikYazisi(const QString &metin) {
    auto *y = new KfYazi(kfBuyukHarf(metin), dpxYazi(11.5, QFont::Bold), kfRenk(KfPalet::silik));
    y->harfAraligiAyarla(0.8);
    return y;
}

// The dark block of the expected cash.
class KoyuBlok : public QWidget {
public:
    // deger arrives already formatted; the block does no arithmetic and has to be built anew when
    // the expected cash changes.
    KoyuBlok(const QString &deger) {
        setObjectName(QStringLiteral("kafe-z-beklenen"));
        auto *d = dpxDikeyDuzen(this, 4, {18, 14, 18, 14});
        auto *b = new KfYazi(QStringLiteral("KASADA OLMASI GEREKEN NAKİT"), dpxYazi(11, QFont::Bold),
                             kfRenk(KfPalet::koyuSoluk));
        d->addWidget(b);
        d->addWidget(kfEtiket(deger, dpxYazi(28, QFont::Black), KfPalet::koyuYazi));
        d->addWidget(kfEtiket(QStringLiteral("Beklenen nakit (sunucu): dönemin nakit tahsilatı − nakit iade"),
                              dpxYazi(12), KfPalet::koyuSoluk));
    }

protected:
    // A plain QWidget subclass paints no background of its own, so the rounded panel is drawn
    // here, beneath the child labels. The pen is switched off to keep an outline from appearing
    // around the fill.
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(kfRenk(KfPalet::koyuPanel));
        ressam.drawRoundedRect(QRectF(rect()), 14, 14);
    }
};

// Stands in when the caller supplies no onay. Each entry of maddeler becomes one bulleted line, so
// two entries give "• a", a line break and "• b". The strings are taken by value because a
// coroutine's reference parameters could dangle once it suspends.
QCoro::Task<bool> varsayilanOnay(QWidget *b, QString baslik, QString onay, QStringList maddeler) {
    QStringList satirlar;
    for (const QString &m : maddeler)
        satirlar << QStringLiteral("• ") + m;
    co_return co_await kfOnayIste(b, std::move(baslik), satirlar.join(QLatin1Char('\n')), std::move(onay),
                                  kKilit, true);
}

} // namespace zpencere

using namespace zpencere;

// Collects the three receipt builders as replaceable functions. The window tests x and z for
// emptiness before it prints, so a caller may leave either out and the matching print button then
// has no action.
KafeZFisleri kafeZFisleri() {
    KafeZFisleri f;
    f.x = [](const KafeKasaOzeti &ozet, const QString &yazdiran) {
        return kafeXFisi(ozet, yazdiran);
    };
    f.z = [](const KafeKapanisSonucu &sonuc, const std::optional<KafeKasaOturumu> &oturum,
             const QString &kapatan) {
        return kafeZFisi(sonuc, oturum, kapatan);
    };
    f.yenidenBasim = [](const KafeZDetayi &detay) {
        return kafeZYenidenBasimFisi(detay);
    };
    return f;
}

// Sets up three fixed slots, for tabs, body and foot, which kur() empties and refills. The heading
// strip does not exist until cerceve() runs, so the kur() call made here skips it.
KafeZPenceresi::KafeZPenceresi(Ortam ortam, QWidget *ust) : QWidget(ust), o_(std::move(ortam)) {
    setObjectName(QStringLiteral("kafe-z-penceresi-govde"));
    // Filling the default here lets kapat() await o_.onay without testing it for emptiness.
    if (!o_.onay)
        o_.onay = varsayilanOnay;
    auto *d = dpxDikeyDuzen(this, 12);
    sekmeYeri_ = new QHBoxLayout;
    sekmeYeri_->setSpacing(8);
    d->addLayout(sekmeYeri_);
    govdeYeri_ = dpxDikeyDuzen();
    d->addLayout(govdeYeri_, 1);
    altYeri_ = new QHBoxLayout;
    altYeri_->setSpacing(8);
    d->addLayout(altYeri_);
    QPointer<KafeZPenceresi> ben(this);
    // Listens to the stage changes of the flow that is current right now. The old connection is
    // dropped first, so that a renewed flow does not leave the window rebuilding on signals from
    // the previous one.
    const auto baglan = [this] {
        QObject::disconnect(akisBaglantisi_);
        akisBaglantisi_ = connect(&o_.akislar.akis(), &YazmaAkisiTemeli::degisti, this, [this] { kur(); });
    };
    baglan();
    // When the source announces a renewal, akis() has to be asked again: the signal connection is
    // moved to what it now returns, and then the view is rebuilt from that flow's stage.
    yenilenmeBaglantisi_ = connect(&o_.akislar, &KafeZAkisiKaynagi::yenilendi, this, [this, baglan] {
        baglan();
        kur();
    });
    kur();
    yukle();
}

// The flows come from outside the window and can outlive it, so both connections are cut before
// the members their handlers use are destroyed.
KafeZPenceresi::~KafeZPenceresi() {
    QObject::disconnect(akisBaglantisi_);
    QObject::disconnect(yenilenmeBaglantisi_);
}

// The lock tested by tab changes and closing. It reads the flow each time and keeps no copy, so it
// cannot lag behind the real stage.
bool KafeZPenceresi::gonderiliyor() const {
    return o_.akislar.akis().asama() == KafeAkisAsamasi::gonderiliyor;
}

// A preview for the screen: counted minus expected, so 1250 counted against 1300 expected gives
// -50, a shortage. It is empty while the text cannot be read as a number or no summary has loaded.
// The result view shows the fark that came back with the close instead.
std::optional<double> KafeZPenceresi::farkTahmini() const {
    const std::optional<double> sayilan = ksSayiOku(sayilanMetni_);
    if (!sayilan || !ozet_)
        return std::nullopt;
    return ksYuvarla(*sayilan - ozet_->donem.beklenenNakit);
}

// A loud load switches the view to the loading state and clears the earlier error; a silent one
// leaves the screen as it is until the answer comes. Both end with a rebuild.
QCoro::Task<> KafeZPenceresi::yukle(bool sessiz) {
    if (!sessiz) {
        yukleniyor_ = true;
        yukHatasi_.reset();
        kur();
    }
    QPointer<KafeZPenceresi> ben(this);
    KafeZIstemci *istemci = &o_.istemci;
    QCoro::Task<IstekYaniti<KafeKasaOzeti>> gorev = yanitiBekle(istemci->ozet());
    auto [ozet, hata] = co_await std::move(gorev);
    // Nothing of this object may be touched after the wait until this check passes.
    if (!ben)
        co_return;
    // Success replaces the summary and clears the error. A silent failure with a summary already
    // present changes neither, so the old figures stay; any other failure is recorded and hides
    // the summary behind the error card.
    if (ozet) {
        ozet_ = std::move(ozet);
        yukHatasi_.reset();
    } else if (!(sessiz && ozet_)) {
        yukHatasi_ = KafeHata::den(hata);
    }
    yukleniyor_ = false;
    kur();
}

// While a close is being sent the tab cannot change. Picking the current tab returns early and
// avoids a needless rebuild.
void KafeZPenceresi::sekmeSec(Sekme sekme) {
    if (gonderiliyor() || sekme == sekme_)
        return;
    sekme_ = sekme;
    kur();
}

void KafeZPenceresi::sayilanYaz(const QString &metin) {
    // The text is stored before any rebuild, because the new input field is filled from this
    // member.
    sayilanMetni_ = metin;
    // Typing removes the local error band, which takes a full rebuild. With no error showing,
    // farkiGuncelle() is enough and the field being typed in is left alone.
    if (!yerelHata_.isEmpty()) {
        yerelHata_.clear();
        kur();
        return;
    }
    farkiGuncelle();
}

void KafeZPenceresi::notYaz(const QString &metin) {
    // Cuts to the same 255 characters the input field allows, so the limit also holds when that
    // field has no line edit to enforce it.
    notMetni_ = metin.left(255);
}

// Takes over a changed banknote count: it stores the number, recomputes the total and writes it
// into the counted-cash field. A total typed by hand is overwritten, as the last edit wins.
void KafeZPenceresi::sayimDegisti(int kupur, int adet) {
    sayimlar_[kupur] = adet;
    const double toplam = kafeSayimToplami(sayimlar_);
    // A total of zero becomes an empty text, not "0". Setting the last counted note back to 0
    // therefore leaves the field blank, and kirli() no longer sees it as input.
    const QString metin = toplam > 0 ? ksSayi(toplam) : QString();
    // This and the reset button are updated before the text is written, since writing it can reach
    // sayilanYaz() and rebuild the widgets that these pointers refer to.
    if (sayim_)
        sayim_->sayimlariAyarla(sayimlar_);
    bool herhangi = false;
    for (int n : std::as_const(sayimlar_))
        herhangi |= n > 0;
    if (sifirla_)
        sifirla_->setVisible(herhangi);
    // The field is found by its object name, so the name set in sayimSutunu() has to stay the same
    // as this one.
    if (KfGirdi *alan = findChild<KfGirdi *>(QStringLiteral("kafe-z-sayilan")))
        alan->metinAyarla(metin); // reports to sayilanYaz
    else
        sayilanYaz(metin);
    // Covers the case where the error outlived the field update, as when the total is unchanged
    // and nothing was reported. If sayilanYaz() has already cleared the error, this second rebuild
    // is skipped.
    if (!yerelHata_.isEmpty()) {
        yerelHata_.clear();
        kur();
    }
}

// Empties the counts and the total but keeps the note. The members are cleared before kur(), as
// the new fields take their contents from them; the raised number goes into the count widget's
// object name.
void KafeZPenceresi::sayimSifirla() {
    sayimlar_.clear();
    ++cizilenSayim_;
    sayilanMetni_.clear();
    kur();
}

// Replaces just the difference box. farkYeri_ is null whenever the count form is not on screen,
// and then there is nothing to refresh.
void KafeZPenceresi::farkiGuncelle() {
    if (!farkYeri_)
        return;
    kafe::bosalt(farkYeri_);
    farkYeri_->addWidget(kafeFarkKutusu(farkTahmini()));
}

// Checks, asks, checks again, then sends. It returns silently if the flow takes no new close, no
// summary is loaded or the last load failed, so a direct call obeys those limits as the button
// does.
QCoro::Task<> KafeZPenceresi::kapat() {
    KafeZAkisi &akis = o_.akislar.akis();
    if (!akis.yeniIslemeAcik() || !ozet_ || yukHatasi_)
        co_return;
    // Only an explicit false blocks the close; a missing kapatabilir value lets it through.
    // Comparing with an optional false keeps those two cases apart, where testing for falsehood
    // would merge them.
    if (ozet_->kapatabilir == std::optional<bool>(false))
        co_return;
    const std::optional<double> sayilan = ksSayiOku(sayilanMetni_);
    // Zero is a valid count, for an empty drawer. Unreadable text and negative amounts stop here
    // with a local message, and nothing is sent.
    if (!sayilan || *sayilan < 0) {
        yerelHata_ = QStringLiteral("Kasadaki nakdi sayıp girin.");
        kur();
        co_return;
    }
    // The confirmation shows the parsed number, not the typed text, so the user sees how the entry
    // was read.
    QStringList maddeler{QStringLiteral("Sayılan nakit: ") + ksPara(*sayilan),
                         QStringLiteral("Beklenen nakit (sunucu): ") + ksPara(ozet_->oturum.beklenenNakit)};
    if (ozet_->oturum.acikAdisyon > 0)
        maddeler << QStringLiteral("⚠ ") + QString::number(ozet_->oturum.acikAdisyon) +
                        QStringLiteral(" açık adisyon var — Z'ye girmez.");
    maddeler << QStringLiteral("Kapanış geri alınamaz; farkı sunucu hesaplar.");
    QPointer<KafeZPenceresi> ben(this);
    const QString baslik = QStringLiteral("Kafe Z kapanışı yapılsın mı?");
    const QString evet = QStringLiteral("Z kapanışı yap");
    const bool tamam = co_await o_.onay(this, baslik, evet, maddeler);
    // The window may have gone while the question was open; ben is tested first because everything
    // below reads members.
    if (!ben || !tamam)
        co_return;
    // The stage can have changed during the question, and the source may have a different flow by
    // now, so akis() is fetched again instead of using the reference taken at the top.
    if (!o_.akislar.akis().yeniIslemeAcik())
        co_return;
    yerelHata_.clear();
    // The receipt names the period the close started on, not the empty one the reload brings.
    kapanisOturumu_ = ozet_->oturum;
    // The pointer, the amount and the trimmed note are locals of this coroutine. Edits made in the
    // window after sending therefore do not alter the values handed over.
    KafeZAkisiKaynagi *akislar = &o_.akislar;
    const double tutar = *sayilan;
    const QString not_ = notMetni_.trimmed();
    std::optional<KafeKapanisSonucu> sonuc;
    try {
        sonuc = co_await akislar->kapat(tutar, not_);
    } catch (...) {
        // The flow refused: another close is pending. Its stage is on screen.
    }
    // After a refusal sonuc is empty, and kapanistanSonra() then does nothing.
    if (ben)
        kapanistanSonra(sonuc);
}

// Continues the pending close and takes no amount or note from the form, so whatever the fields
// hold now plays no part in it.
QCoro::Task<> KafeZPenceresi::tekrarDene() {
    QPointer<KafeZPenceresi> ben(this);
    KafeZAkisi *akis = &o_.akislar.akis();
    // A close found on disk after a restart has no captured period: it is the one on screen.
    if (!kapanisOturumu_ && ozet_)
        kapanisOturumu_ = ozet_->oturum;
    const std::optional<KafeKapanisSonucu> sonuc = co_await akis->tekrarDene();
    if (ben)
        kapanistanSonra(sonuc);
}

// A settled close, first answer or retry alike, moves on to the new period and its history.
void KafeZPenceresi::kapanistanSonra(const std::optional<KafeKapanisSonucu> &sonuc) {
    // Both conditions are needed: a result alone, or a success stage alone, does not count as
    // settled. In other outcomes the views built from the flow's stage remain.
    if (sonuc && o_.akislar.akis().asama() == KafeAkisAsamasi::basarili) {
        // The new number no longer matches the name of the existing history widget. The kur()
        // below therefore discards it, and the history tab builds a fresh one that includes this
        // close.
        ++cizilenGecmis_;
        kur();
        // Silent, so a failed reload keeps the summary already held and raises no error over a
        // close that succeeded.
        yukle(true);
    }
}

// Opens the register setting and reloads only if something was changed. With no kasaAyar function
// supplied it does nothing.
QCoro::Task<> KafeZPenceresi::kasaAyarla() {
    if (!o_.kasaAyar)
        co_return;
    QPointer<KafeZPenceresi> ben(this);
    const bool degisti = co_await o_.kasaAyar(this);
    if (!ben || !degisti)
        co_return;
    // A failed close may have been caused by the old register setting, so its error is cleared. An
    // unclear close is left alone, since resetting it would lose the attempt that tekrarDene()
    // continues.
    if (o_.akislar.akis().asama() == KafeAkisAsamasi::hata)
        o_.akislar.akis().sifirla();
    yerelHata_.clear();
    co_await yukle();
}

// Prints from the summary held in memory, without fetching a newer one. The receipt is complete
// before the wait, so later reloads do not affect it.
QCoro::Task<> KafeZPenceresi::xYazdir() {
    if (!ozet_ || !o_.fisler.x || !o_.fisBas)
        co_return;
    KasaFis fis = o_.fisler.x(*ozet_, o_.yazdiran);
    const QString basari = QStringLiteral("X (ara) raporu yazdırıldı.");
    co_await o_.fisBas(this, std::move(fis), basari);
}

// Uses the flow's stored result with the captured period, since ozet_ may already describe the
// period that follows. The receipt is built before the wait, so resetting the flow during printing
// cannot change it.
QCoro::Task<> KafeZPenceresi::zYazdir() {
    const std::optional<KafeKapanisSonucu> &sonuc = o_.akislar.akis().sonuc();
    if (!sonuc || !o_.fisler.z || !o_.fisBas)
        co_return;
    KasaFis fis = o_.fisler.z(*sonuc, kapanisOturumu_, o_.yazdiran);
    const QString basari = QStringLiteral("Z fişi yazdırıldı.");
    co_await o_.fisBas(this, std::move(fis), basari);
}

// Tells the form guard whether closing would lose input. Counted text, a note or one banknote
// count above zero is enough, but only in the idle and failed stages.
bool KafeZPenceresi::kirli() const {
    // A close sent, or one whose answer is unclear, is not input to lose: its own views say so.
    const KafeAkisAsamasi a = o_.akislar.akis().asama();
    if (a != KafeAkisAsamasi::bos && a != KafeAkisAsamasi::hata)
        return false;
    if (!sayilanMetni_.isEmpty() || !notMetni_.isEmpty())
        return true;
    for (int n : std::as_const(sayimlar_))
        if (n > 0)
            return true;
    return false;
}

// The common way out for the buttons, the × and Esc. During sending it does nothing, so the window
// stays until the answer is in.
void KafeZPenceresi::pencereyiKapat() {
    if (gonderiliyor())
        return;
    const QPointer<KafeZPenceresi> ben(this);
    // If the guard withholds permission, this call ends here and the callback can finish the close
    // later. The callback tests the window and the sending stage again, as both may have changed
    // by then.
    if (bekci_ && !bekci_->kapatmaIzni([ben] {
            if (ben && !ben->gonderiliyor())
                ben->kapanisiBitir();
        }))
        return;
    kapanisiBitir();
}

// Success and failure are reset so that the next window starts with an empty flow. An unclear
// close is deliberately not reset: it stays in the flow, and a window opened later shows its retry
// view again.
void KafeZPenceresi::kapanisiBitir() {
    KafeZAkisi &akis = o_.akislar.akis();
    if (akis.asama() == KafeAkisAsamasi::basarili || akis.asama() == KafeAkisAsamasi::hata)
        akis.sifirla();
    dpxDiyalogKapat(this);
}

// ---- Building ----

void KafeZPenceresi::kur() {
    // Rebuilds heading, tabs, body and foot from the members and the flow's stage. Widget pointers
    // taken before a call may be stale after it, so callers store their changes in members first.
    basligiKur();
    sekmeleriKur();
    // The history stays alive across rebuilds of its generation: it loads once.
    if (gecmis_) {
        // Taken out of the layout before bosalt() runs, so that emptying the body does not take it
        // along. removeWidget() leaves the parent unchanged, so it must also be hidden or it would
        // stay visible over the other tabs.
        govdeYeri_->removeWidget(gecmis_);
        gecmis_->hide();
        // The name carries the generation number: with cizilenGecmis_ raised from 0 to 1, a widget
        // named "kafe-z-gecmis-0" no longer matches and is deleted.
        if (gecmis_->objectName() != QStringLiteral("kafe-z-gecmis-") + QString::number(cizilenGecmis_)) {
            gecmis_->deleteLater();
            gecmis_ = nullptr;
        }
    }
    // These point into the body about to be emptied. Clearing them first lets sayimDegisti() and
    // farkiGuncelle() skip them on tabs that do not create them again.
    farkYeri_ = nullptr;
    sifirla_ = nullptr;
    sayim_ = nullptr;
    kafe::bosalt(govdeYeri_);
    govdeYeri_->addWidget(govdeKur(), 1);
    altBandiKur();
}

// Fills the heading strip with the register's name and sets the subtitle. The strip is null until
// cerceve() has made it, so earlier calls return at once.
void KafeZPenceresi::basligiKur() {
    if (!basYeri_)
        return;
    kafe::bosalt(basYeri_);
    if (ozet_ && !ozet_->kasaAdi.isEmpty()) {
        auto *hap = new KfRozet({.metin = ozet_->kasaAdi, .ton = kfTonMarka, .simge = kKasa});
        hap->setObjectName(QStringLiteral("kafe-z-kasa-ad"));
        basYeri_->addWidget(hap, 0, Qt::AlignVCenter);
        if (o_.yetki.yonetici)
            basYeri_->addWidget(
                kasaDugmesi(QStringLiteral("Değiştir"), QStringLiteral("kafe-z-kasa-degistir")), 0,
                Qt::AlignVCenter);
    }
    // The × is made once and survives rebuilds, so its enabled state has to be set here each time.
    if (kapatX_)
        kapatX_->setEnabled(!gonderiliyor());
    if (QWidget *c = window()) {
        // The subtitle label belongs to the frame and is found by its object name through the
        // window. Parts without data are left out: with no period start and a last number of 12 it
        // reads "Son Z 12", and with neither it returns to the general text.
        if (auto *alt = c->findChild<QLabel *>(QStringLiteral("kf-pencere-alt-baslik"))) {
            QStringList parcalar;
            if (ozet_ && !ozet_->donemBaslangic.isEmpty())
                parcalar << QStringLiteral("Dönem ") + ksTarihSaat(ozet_->donemBaslangic) +
                                QStringLiteral(" → şimdi");
            if (ozet_ && !ozet_->sonZNo.isEmpty())
                parcalar << QStringLiteral("Son Z ") + ozet_->sonZNo;
            alt->setText(parcalar.isEmpty() ? QStringLiteral("Gün sonu kapanışı, anlık rapor ve geçmiş")
                                            : parcalar.join(QStringLiteral(" · ")));
        }
    }
}

// Tabs are made anew each time because the selected one and the lock are fixed at construction.
// While sending they get an empty action; the stage change that ends it triggers another rebuild,
// which gives the actions back.
void KafeZPenceresi::sekmeleriKur() {
    kafe::bosalt(sekmeYeri_);
    struct Tanim {
        Sekme sekme;
        const char16_t *etiket;
        const char *anahtar;
        Ikon simge;
    };
    const Tanim tanimlar[] = {{Sekme::z, u"Gün sonu (Z)", "z", kKilit},
                              {Sekme::x, u"Anlık rapor (X)", "x", kRapor},
                              {Sekme::gecmis, u"Geçmiş", "gecmis", kGecmis}};
    QPointer<KafeZPenceresi> ben(this);
    const bool kilitli = gonderiliyor();
    for (const Tanim &t : tanimlar) {
        const Sekme s = t.sekme;
        auto *hap =
            new KfHap({.etiket = QString::fromUtf16(t.etiket),
                       .secili = sekme_ == s,
                       .eylem = kilitli ? std::function<void()>()
                                        : std::function<void()>(kfBagli(ben, &KafeZPenceresi::sekmeSec, s)),
                       .simge = t.simge});
        hap->setObjectName(QStringLiteral("kafe-z-sekme-") + QString::fromLatin1(t.anahtar));
        sekmeYeri_->addWidget(hap);
    }
    sekmeYeri_->addStretch(1);
}

// Does not test the user's rights itself: callers add the button for managers only. anahtar
// differs by place, which keeps the buttons distinguishable by name.
QWidget *KafeZPenceresi::kasaDugmesi(const QString &etiket, const QString &anahtar) {
    QPointer<KafeZPenceresi> ben(this);
    auto *d = new KfDugme({.etiket = etiket,
                           .simge = kKasa,
                           .eylem = kfBagli(ben, &KafeZPenceresi::kasaAyarla),
                           .tur = KfDugmeTuru::ikincil});
    d->setObjectName(anahtar);
    return d;
}

// Returns the card that replaces the summary, or null when the summary can be used. Callers
// dereference ozet_ after a null, so a state without a summary must have yukleniyor_ or yukHatasi_
// set. Loading takes precedence over an earlier error.
QWidget *KafeZPenceresi::yukDurumu() {
    if (yukleniyor_)
        return new KfYukleniyor(QStringLiteral("Kasa dönemi okunuyor…"));
    if (!yukHatasi_)
        return nullptr;
    // A missing register setting is not cured by trying again, so this card offers the setting to
    // managers and just the message to others. Other errors get a card whose action loads again.
    if (yukHatasi_->kasaAyariGerekli()) {
        QList<QWidget *> eylemler;
        if (o_.yetki.yonetici)
            eylemler << kasaDugmesi(QStringLiteral("Kafe kasasını ayarla"),
                                    QStringLiteral("kafe-z-yuk-kasa-ayar"));
        auto *k = new KfDurumKarti({.simge = kKasa,
                                    .baslik = QStringLiteral("Kafe kasası ayarlanmalı"),
                                    .metin = yukHatasi_->mesaj(),
                                    .ton = kfTonUyari,
                                    .eylemler = eylemler});
        k->setObjectName(QStringLiteral("kafe-z-kasa-sorunu"));
        return k;
    }
    QPointer<KafeZPenceresi> ben(this);
    return kafeDurumKarti(*yukHatasi_, [ben] {
        if (ben)
            ben->yukle();
    });
}

// Chooses the body for the current tab. The history does not depend on the summary, so it stays
// usable when loading that has failed.
QWidget *KafeZPenceresi::govdeKur() {
    if (sekme_ == Sekme::gecmis) {
        if (!gecmis_) {
            gecmis_ = new KafeZGecmisi({.istemci = o_.istemci,
                                        .yetki = o_.yetki,
                                        .fisBas = o_.fisBas,
                                        .yenidenBasim = o_.fisler.yenidenBasim,
                                        .gecikme = o_.gecikme});
            // kur() compares this name with the current generation to decide whether the widget
            // may be kept.
            gecmis_->setObjectName(QStringLiteral("kafe-z-gecmis-") + QString::number(cizilenGecmis_));
        }
        gecmis_->show();
        return gecmis_;
    }
    if (sekme_ == Sekme::x) {
        if (QWidget *d = yukDurumu())
            return d;
        return kafe::kaydirilan(new KafeXRaporu(*ozet_));
    }
    return zGovdesi();
}

// The flow's stage is examined before the load state. A finished, running or unclear close
// therefore stays visible even if the summary is loading or failed to load; the form appears only
// when none of these applies.
QWidget *KafeZPenceresi::zGovdesi() {
    KafeZAkisi &akis = o_.akislar.akis();
    if (akis.asama() == KafeAkisAsamasi::basarili && akis.sonuc())
        return kafe::kaydirilan(sonucGorunumu(*akis.sonuc()));
    if (akis.asama() == KafeAkisAsamasi::gonderiliyor)
        return new KfYukleniyor(QStringLiteral("Z kapanışı yazılıyor…"));
    if (akis.asama() == KafeAkisAsamasi::belirsiz)
        return kafe::kaydirilan(belirsizGorunumu());
    if (QWidget *d = yukDurumu())
        return d;
    auto *ozet = new KafeZBolum(QStringLiteral("Dönem özeti"), kHesap, {}, ozetSutunu());
    QPointer<KafeZPenceresi> ben(this);
    auto *sifirla = new KfDugme({.etiket = QStringLiteral("Sıfırla"),
                                 .eylem = kfBagli(ben, &KafeZPenceresi::sayimSifirla),
                                 .tur = KfDugmeTuru::hayalet});
    sifirla->setObjectName(QStringLiteral("kafe-z-sayim-sifirla"));
    bool herhangi = false;
    for (int n : std::as_const(sayimlar_))
        herhangi |= n > 0;
    // The button is created even when hidden, so that sayimDegisti() can show it through sifirla_
    // without a rebuild.
    sifirla->setVisible(herhangi);
    sifirla_ = sifirla;
    auto *sayim = new KafeZBolum(QStringLiteral("Kasa sayımı"), kBanknot, {sifirla}, sayimSutunu());
    auto *ikili = new kafe::IkiliDuzen(ozet, sayim, 860);
    ikili->setObjectName(QStringLiteral("kafe-z-ikili"));
    return kafe::kaydirilan(ikili);
}

// Needs a loaded summary, which yukDurumu() has established before this is called. The references
// point into ozet_ and are used only while the column is being built.
QWidget *KafeZPenceresi::ozetSutunu() {
    const KafeKasaOzeti &o = *ozet_;
    const KafeDonemOzeti &d = o.donem;
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 12);
    // A manager gets the button that resolves the shared register; others are told who can set it.
    if (o.paylasim) {
        dizi->addWidget(bant(o.paylasim->metin(), kfTonUyari, QStringLiteral("kafe-z-paylasim")));
        if (o_.yetki.yonetici)
            dizi->addWidget(
                kasaDugmesi(QStringLiteral("Kafe kasasını ayarla"), QStringLiteral("kafe-z-kasa-ayar")), 0,
                Qt::AlignLeft);
        else
            dizi->addWidget(
                kfEtiket(QStringLiteral("Kafe kasasını Kafe yöneticisi (zelpa_kafem.manage) ayarlar."),
                         dpxYazi(12.5), kfTonUyari.on));
    }
    dizi->addWidget(new KoyuBlok(kfPara(d.beklenenNakit)));
    QList<KafeZSatirBilgisi> satirlar;
    satirlar << KafeZSatirBilgisi{QStringLiteral("Kapanan adisyon"), QString::number(d.adisyonAdedi)};
    satirlar << KafeZSatirBilgisi{QStringLiteral("Net satış"), kfPara(d.netSatis), true};
    // The small threshold keeps rounding residue of floating-point sums from adding a row: 0.003
    // is skipped, 0.01 is shown. The refund row below follows the same rule.
    if (d.indirim > 0.004)
        satirlar << KafeZSatirBilgisi{QStringLiteral("İndirim (satışta)"), kfPara(d.indirim), false, true};
    if (d.iadeToplam > 0.004)
        satirlar << KafeZSatirBilgisi{QStringLiteral("İade (") + QString::number(d.iadeAdedi) +
                                          QLatin1Char(')'),
                                      QStringLiteral("−") + kfPara(d.iadeToplam), false, true};
    QWidget *figurler = kafeZSatirlari(satirlar);
    figurler->setObjectName(QStringLiteral("kafe-z-ciro"));
    dizi->addWidget(figurler);
    dizi->addWidget(baslikYazisi(QStringLiteral("Ödeme dağılımı (net)")));
    if (o.oturum.dagilim.isEmpty()) {
        dizi->addWidget(kfEtiket(QStringLiteral("Bu dönemde tahsilat yok."), dpxYazi(13), KfPalet::silik));
    } else {
        QList<KafeZSatirBilgisi> dagilim;
        for (const KafeTutarSatiri &t : o.oturum.dagilim)
            dagilim << KafeZSatirBilgisi{t.etiket, ksSayi(t.tutar) + QStringLiteral(" ₺")};
        QWidget *dw = kafeZSatirlari(dagilim);
        dw->setObjectName(QStringLiteral("kafe-z-odeme-dagilimi"));
        dizi->addWidget(dw);
    }
    QList<KafeZSatirBilgisi> bilgi;
    bilgi << KafeZSatirBilgisi{{}, {}, false, false, true};
    if (!o.acilis.isEmpty())
        bilgi << KafeZSatirBilgisi{QStringLiteral("Oturum açılışı"), ksTarihSaat(o.acilis), false, true};
    if (!o.acan.isEmpty())
        bilgi << KafeZSatirBilgisi{QStringLiteral("Açan"), o.acan, false, true};
    if (!o.sonZNo.isEmpty())
        bilgi << KafeZSatirBilgisi{
            QStringLiteral("Son Z"),
            o.sonZNo + (o.sonZTarih.isEmpty() ? QString() : QStringLiteral(" · ") + ksTarihSaat(o.sonZTarih)),
            false, true};
    dizi->addWidget(kafeZSatirlari(bilgi));
    if (o.oturum.acikAdisyon > 0)
        dizi->addWidget(
            bant(QString::number(o.oturum.acikAdisyon) +
                     QStringLiteral(" açık adisyon var — Z'ye girmez. Kapanıştan önce kapatmanız önerilir."),
                 kfTonUyari, QStringLiteral("kafe-z-acik-adisyon")));
    // Explains why the close button is inactive. When paylasim is set, its band at the top has
    // already given the reason, so this one is left out.
    if (o.kapatabilir == std::optional<bool>(false) && !o.paylasim) {
        // Movement in either count selects the wording about the server's refusal. If the first is
        // 0 and the second is missing, value_or makes both 0 and the text says there is no period
        // to close.
        const bool hareket = d.hareketSayisi != 0 || o.oturum.hareketSayisi.value_or(0) != 0;
        dizi->addWidget(bant(
            hareket
                ? QStringLiteral("Bu kasada Kafe Z'si şu an kapatılamıyor (sunucu izin vermedi).")
                : QStringLiteral("Son Z'den bu yana bu kasada Kafe tahsilatı yok: kapatılacak dönem yok."),
            kfTonNotr, QStringLiteral("kafe-z-kapatilamaz")));
    }
    dizi->addStretch(1);
    return w;
}

// Builds the inputs from the members, so a rebuild in the middle of an entry brings back counts,
// amount and note as they were.
QWidget *KafeZPenceresi::sayimSutunu() {
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 12);
    QPointer<KafeZPenceresi> ben(this);
    sayim_ = new KafeBanknotSayimi(sayimlar_, kfBagli(ben, &KafeZPenceresi::sayimDegisti));
    sayim_->setObjectName(QStringLiteral("kafe-z-sayim-") + QString::number(cizilenSayim_));
    dizi->addWidget(sayim_);
    auto *satir = new QWidget;
    auto *h = dpxYatayDuzen(satir, 12);
    auto *sayilan = new KfGirdi({.metin = sayilanMetni_,
                                 .ipucu = QStringLiteral("0,00"),
                                 .sayisal = true,
                                 .otomatikOdak = true,
                                 .degisti = kfBagli(ben, &KafeZPenceresi::sayilanYaz),
                                 .sonEk = QStringLiteral("₺")});
    // sayimDegisti() looks the field up by this name.
    sayilan->setObjectName(QStringLiteral("kafe-z-sayilan"));
    auto *sayilanSutunu = new QWidget;
    auto *ss = dpxDikeyDuzen(sayilanSutunu, 4);
    ss->addWidget(new KfAlan({.baslik = QStringLiteral("Sayılan nakit"), .alan = sayilan}));
    // The reader's line: what the count is read as, or why it is refused.
    if (sayilan->satirAlani()) {
        auto *okunan = new DpxSayiSatiri(sayilan->satirAlani(), ksSayiKurali());
        okunan->setObjectName(QStringLiteral("kafe-z-sayilan-satiri"));
        ss->addWidget(okunan);
    }
    h->addWidget(sayilanSutunu, 1);
    auto *fark = new QWidget;
    // Kept so that farkiGuncelle() can replace the box alone while the user types.
    farkYeri_ = dpxDikeyDuzen(fark);
    farkYeri_->addWidget(kafeFarkKutusu(farkTahmini()));
    h->addWidget(fark, 1, Qt::AlignBottom);
    dizi->addWidget(satir);
    auto *not_ = new KfGirdi({.metin = notMetni_, .degisti = kfBagli(ben, &KafeZPenceresi::notYaz)});
    not_->setObjectName(QStringLiteral("kafe-z-not"));
    if (not_->satirAlani())
        not_->satirAlani()->setMaxLength(255);
    dizi->addWidget(new KfAlan({.baslik = QStringLiteral("Not (isteğe bağlı)"), .alan = not_}));
    const std::optional<KafeHata> &akisHatasi = o_.akislar.akis().hata();
    // A local input error takes precedence over the flow's error, so one band at most is shown.
    // The flow's message returns once the local one is cleared, provided its stage is still
    // failed.
    const bool akistan =
        yerelHata_.isEmpty() && o_.akislar.akis().asama() == KafeAkisAsamasi::hata && akisHatasi;
    if (!yerelHata_.isEmpty() || akistan) {
        dizi->addWidget(
            bant(akistan ? akisHatasi->mesaj() : yerelHata_, kfTonTehlike, QStringLiteral("kafe-z-hata")));
        // The setting button is added only if the failed close itself asks for a register setting
        // and the user may change it.
        if (akistan && akisHatasi->kasaAyariGerekli() && o_.yetki.yonetici)
            dizi->addWidget(
                kasaDugmesi(QStringLiteral("Kafe kasasını ayarla"), QStringLiteral("kafe-z-hata-kasa-ayar")),
                0, Qt::AlignLeft);
    }
    dizi->addStretch(1);
    return w;
}

// Shows the figures of the close result, not the window's own estimate or the reloaded summary. s
// refers to the flow's data, and the widgets receive formatted texts from it, so it is not needed
// after the build.
QWidget *KafeZPenceresi::sonucGorunumu(const KafeKapanisSonucu &s) {
    auto *dis = new QWidget;
    QVBoxLayout *d =
        sonucSutunu(dis, QStringLiteral("kafe-z-sonuc"), kTamam, kfRenk(kfTonBasari.on),
                    s.tekrar ? QStringLiteral("Z zaten alınmıştı") : QStringLiteral("Z kapanışı tamamlandı"));
    if (!s.zNo.isEmpty())
        d->addWidget(
            kfEtiket(QStringLiteral("Z No: ") + s.zNo, dpxYazi(14), KfPalet::soluk, Qt::AlignHCenter));
    auto *kartIc = new QWidget;
    auto *kd = dpxDikeyDuzen(kartIc);
    QWidget *ust = kafeZSatirlari({{QStringLiteral("Beklenen nakit"), kfPara(s.beklenenNakit)},
                                   {QStringLiteral("Sayılan nakit"), kfPara(s.sayilanNakit)},
                                   {{}, {}, false, false, true}});
    kd->addWidget(ust);
    auto *farkSatiri = new QWidget;
    farkSatiri->setObjectName(QStringLiteral("kafe-z-fark"));
    auto *fh = dpxYatayDuzen(farkSatiri);
    // The label and the colour both come from s.fark through helper functions, while the amount
    // itself is printed with its sign as kfPara() gives it.
    fh->addWidget(
        new KfYazi(kafeSonucFarkEtiketi(s.fark), dpxYazi(15, QFont::Bold), kfRenk(KfPalet::murekkep)), 1);
    auto *deger = new KfYazi(kfPara(s.fark), dpxYazi(15, QFont::Bold),
                             kfRenk(kafeSonucFarkKirmizi(s.fark) ? kfTonTehlike.on : kfTonBasari.on));
    deger->setObjectName(QStringLiteral("kafe-z-fark-deger"));
    fh->addWidget(deger);
    kd->addWidget(farkSatiri);
    d->addWidget(new KfKart({.govde = kartIc}));
    if (s.acikAdisyon > 0)
        d->addWidget(
            bant(QString::number(s.acikAdisyon) + QStringLiteral(" açık adisyon Z'ye girmedi."), kfTonUyari));
    if (!s.finansUyari.isEmpty())
        d->addWidget(bant(s.finansUyari, kfTonUyari, QStringLiteral("kafe-z-finans-uyari")));
    d->addStretch(1);
    return dis;
}

// Offers to continue the pending attempt or to leave. The form is not shown here, so a second
// close cannot be started on top of the unclear one.
QWidget *KafeZPenceresi::belirsizGorunumu() {
    auto *dis = new QWidget;
    QVBoxLayout *d = sonucSutunu(dis, QStringLiteral("kafe-z-belirsiz"), kSoru, kfRenk(kfTonUyari.on),
                                 QStringLiteral("Kapanışın sonucu belirsiz"));
    const std::optional<KafeHata> &h = o_.akislar.akis().hata();
    // If the flow holds no error, as its message may be absent, the general text for an unclear
    // outcome is used.
    d->addWidget(
        kfEtiket(h ? h->mesaj() : KafeHata::kBelirsiz, dpxYazi(13.5), KfPalet::soluk, Qt::AlignHCenter));
    QPointer<KafeZPenceresi> ben(this);
    auto *tekrar = new KfDugme({.etiket = QStringLiteral("Aynı işlemle tekrar dene"),
                                .simge = kYenile,
                                .eylem = kfBagli(ben, &KafeZPenceresi::tekrarDene),
                                .yukseklik = 56,
                                .tamGenislik = true});
    tekrar->setObjectName(QStringLiteral("kafe-z-tekrar"));
    d->addWidget(tekrar);
    // Leaving asks nothing, as kirli() is false in this stage, and it keeps the pending close in
    // the flow.
    auto *kapat = new KfDugme({.etiket = QStringLiteral("Kapat"),
                               .eylem = kfBagli(ben, &KafeZPenceresi::pencereyiKapat),
                               .tur = KfDugmeTuru::ikincil});
    kapat->setObjectName(QStringLiteral("kafe-z-belirsiz-kapat"));
    d->addWidget(kapat, 0, Qt::AlignRight);
    d->addStretch(1);
    return dis;
}

// Chooses the foot by tab first and by the flow's stage second, so the report and history tabs
// keep their close button even when a close is unclear.
void KafeZPenceresi::altBandiKur() {
    kafe::bosalt(altYeri_);
    QPointer<KafeZPenceresi> ben(this);
    const bool kilitli = gonderiliyor();
    // Each branch makes its close button here, so all of them share the object name and lose their
    // action while sending.
    const auto kapatDugmesi = [ben, kilitli](const QString &etiket, KfDugmeTuru tur, qreal yukseklik) {
        auto *d = new KfDugme(
            {.etiket = etiket,
             .eylem = kilitli ? std::function<void()>()
                              : std::function<void()>(kfBagli(ben, &KafeZPenceresi::pencereyiKapat)),
             .tur = tur,
             .yukseklik = yukseklik});
        d->setObjectName(QStringLiteral("kafe-z-alt-kapat"));
        return d;
    };
    if (sekme_ == Sekme::gecmis) {
        altYeri_->addWidget(kfEtiket(QStringLiteral("Yeniden basım sunucunun kayıtlı Z yüküyle yapılır."),
                                     dpxYazi(12.5), KfPalet::silik),
                            1);
        altYeri_->addWidget(kapatDugmesi(QStringLiteral("Kapat"), KfDugmeTuru::ikincil, 44));
        return;
    }
    if (sekme_ == Sekme::x) {
        altYeri_->addStretch(1);
        altYeri_->addWidget(kapatDugmesi(QStringLiteral("Kapat"), KfDugmeTuru::ikincil, 44));
        auto *yenile =
            new KfDugme({.etiket = QStringLiteral("Yenile"),
                         .simge = kYenile,
                         .eylem = yukleniyor_ ? std::function<void()>() : std::function<void()>([ben] {
                             if (ben)
                                 ben->yukle();
                         }),
                         .tur = KfDugmeTuru::ikincil});
        yenile->setObjectName(QStringLiteral("kafe-x-yenile"));
        altYeri_->addWidget(yenile);
        // After a failed reload ozet_ can still hold older figures, so the error and loading flags
        // are tested too; outdated figures are not printed from here.
        const bool basilir = ozet_ && !yukHatasi_ && !yukleniyor_ && o_.fisler.x;
        auto *yazdir =
            new KfDugme({.etiket = QStringLiteral("X fişi yazdır"),
                         .simge = kYazici,
                         .eylem = basilir ? std::function<void()>(kfBagli(ben, &KafeZPenceresi::xYazdir))
                                          : std::function<void()>()});
        yazdir->setObjectName(QStringLiteral("kafe-x-yazdir"));
        altYeri_->addWidget(yazdir);
        return;
    }
    KafeZAkisi &akis = o_.akislar.akis();
    // In these stages the body is a progress view or has its own buttons, so the foot stays empty.
    if (akis.asama() == KafeAkisAsamasi::gonderiliyor || akis.asama() == KafeAkisAsamasi::belirsiz)
        return;
    altYeri_->addStretch(1);
    if (akis.asama() == KafeAkisAsamasi::basarili && akis.sonuc()) {
        auto *yazdir =
            new KfDugme({.etiket = QStringLiteral("Z fişini yazdır"),
                         .simge = kYazici,
                         .eylem = o_.fisler.z ? std::function<void()>(kfBagli(ben, &KafeZPenceresi::zYazdir))
                                              : std::function<void()>(),
                         .tur = KfDugmeTuru::ikincil,
                         .yukseklik = 52});
        yazdir->setObjectName(QStringLiteral("kafe-z-yazdir"));
        altYeri_->addWidget(yazdir);
        altYeri_->addWidget(kapatDugmesi(QStringLiteral("Kapat"), KfDugmeTuru::birincil, 52));
        return;
    }
    altYeri_->addWidget(kapatDugmesi(QStringLiteral("Vazgeç"), KfDugmeTuru::ikincil, 56));
    // Mirrors the checks in kapat(), which repeats them because the state can change between
    // building the button and pressing it. A missing kapatabilir counts as permitted here as well.
    const bool olur =
        ozet_ && !yukHatasi_ && !yukleniyor_ && ozet_->kapatabilir != std::optional<bool>(false);
    auto *kapat = new KfDugme({.etiket = QStringLiteral("Z kapanışı yap"),
                               .simge = kKilit,
                               .eylem = olur ? std::function<void()>(kfBagli(ben, &KafeZPenceresi::kapat))
                                             : std::function<void()>(),
                               .tur = KfDugmeTuru::tehlike,
                               .yukseklik = 56});
    kapat->setObjectName(QStringLiteral("kafe-z-kapat"));
    altYeri_->addWidget(kapat);
}

// Wraps this widget in the kit's frame and returns the frame for the caller to show. It also
// creates the heading strip, the × and the form guard, which remain absent if the frame is never
// built.
QWidget *KafeZPenceresi::cerceve() {
    QPointer<KafeZPenceresi> ben(this);
    auto *bas = new QWidget;
    basYeri_ = dpxYatayDuzen(bas, 8);
    auto *x = new DpxKapatDugmesi({.bicim = DpxKapatDugmesi::Bicim::kare,
                                   .ipucu = QStringLiteral("Kapat (Esc)"),
                                   .erisimAdi = QStringLiteral("Kapat")});
    x->setObjectName(QStringLiteral("kafe-z-x"));
    connect(x, &QAbstractButton::clicked, this, kfBagli(ben, &KafeZPenceresi::pencereyiKapat));
    kapatX_ = x;
    auto *pencere = new KfPencere({.baslik = QStringLiteral("Kafe kasası — X / Z"),
                                   .altBaslik = QStringLiteral("Gün sonu kapanışı, anlık rapor ve geçmiş"),
                                   .simge = kKasa,
                                   .ton = kfTonMarka,
                                   .icerik = this,
                                   .enGenis = 1080,
                                   .basEylemleri = {bas, x}});
    pencere->setObjectName(QStringLiteral("kafe-z-penceresi"));
    // The cafe kit's frame stays (its tinted heading, tabs and touch-sized controls); its own way
    // out, which Esc and × take, asks about a count or note typed before it drops them.
    bekci_ = formPenceresiBekcisi(pencere, [ben] { return ben && ben->kirli(); });
    pencere->setMaximumHeight(760);
    setMinimumHeight(460);
    // The heading strip and the × exist from here on, so this rebuild is the first that can fill
    // them.
    kur();
    return pencere;
}

// Gathers the dependencies from the session and waits until the dialog is closed. The lambdas keep
// a pointer to oturum, so it must live at least as long as the window.
QCoro::Task<> kafeZPenceresiAc(QWidget *baglam, Kapsayici &oturum) {
    // Stays empty when there is no auth notifier or no signed-in user; receipts are then built
    // with an empty name.
    QString ad;
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        if (auth->state().user)
            ad = auth->state().user->name;
    Kapsayici *o = &oturum;
    KafeZPenceresi::Ortam ortam{.istemci = kafeZIstemciProvider(oturum),
                                .akislar = kafeZAkisiProvider(oturum),
                                .yetki = kafeYetkiProvider(oturum),
                                .yazdiran = ad,
                                .onay = {},
                                .kasaAyar = [o](QWidget *b) { return kafeKasaAyarPenceresiAc(b, *o); },
                                .fisBas =
                                    [o](QWidget *b, KasaFis fis, QString basari) {
                                        return kafeFisBas(b, *o, std::move(fis), std::nullopt,
                                                          std::move(basari));
                                    },
                                .fisler = kafeZFisleri()};
    auto *icerik = new KafeZPenceresi(std::move(ortam));
    QWidget *pencere = icerik->cerceve();
    QPointer<KafeZPenceresi> ic(icerik);
    DpxDiyalogAyari ayar;
    // A click beside the window must not drop a count in progress.
    ayar.disariTiklaKapatir = false;
    // Esc runs the window's own close: nothing while sending, a finished close reset first.
    ayar.kapatmaIzni = [ic] {
        if (ic)
            QTimer::singleShot(0, ic, [ic] {
                if (ic)
                    ic->pencereyiKapat();
            });
        return false;
    };
    co_await dpxDiyalogAc(baglam, pencere, ayar);
}

} // namespace tarvix
