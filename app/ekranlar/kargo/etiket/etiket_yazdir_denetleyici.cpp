/*
 * Prepares the labels of the requested orders and keeps the choices made before printing: printer,
 * copies, template and selected orders. Loading fetches the orders in chunks, joins them into one
 * job, selects the printable ones and then reads earlier print counts; if the request asks for it
 * and nothing stands against it, printing follows by itself. The template list loads alongside,
 * and whichever arrives later rebuilds the shown labels. Every load has a generation number, so an
 * older one gives up once a newer one has started. The choices cannot be changed while a print is
 * running.
 */
#include "app/ekranlar/kargo/etiket/etiket_yazdir_denetleyici.h"

#include "app/ekranlar/kargo/etiket/etiket_baski_isleri.h"
#include "app/yazdirma/etiket/etiket_verisi.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "app/yazdirma/yazici_hatasi.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

namespace tarvix {

namespace {

// List entries asked for in one request: a list of 45 goes out as 20, 20 and 5, and the progress
// moves after each.
constexpr int kParca = 20;

// The default wait between report tries. The timer lives in the coroutine's own frame, so it lasts
// until the wait ends, and the event loop keeps running meanwhile.
QCoro::Task<> zamanlayiciyla(std::chrono::milliseconds ms) {
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    co_await t;
}

} // namespace

// Nothing is read or loaded until baslat is called. The wait function is filled in here because
// kaydet calls it without testing it.
EtiketYazdirDenetleyici::EtiketYazdirDenetleyici(Ortam ortam, EtiketYazdirIstegi istek, QObject *ust)
    : QObject(ust), ortam_(std::move(ortam)), istek_(std::move(istek)) {
    if (!ortam_.bekle)
        ortam_.bekle = zamanlayiciyla;
}

// QPointer is cleared only in the QObject destructor, which runs after this body, so the raised
// number is what already marks a running load as outdated at this point.
EtiketYazdirDenetleyici::~EtiketYazdirDenetleyici() {
    ++yukNesli_;
}

// The remembered copy count wins over the local setting, and either is forced into 1..3, so 0
// becomes 1 and 5 becomes 3. The printer is settled first because an unattended print needs it;
// the two loads then run side by side, each returning here at its first wait.
void EtiketYazdirDenetleyici::baslat() {
    yazicilariOku();
    const int k = ortam_.son && ortam_.son->kopya ? *ortam_.son->kopya : ortam_.yerelKopya;
    kopya_ = std::clamp(k, 1, 3);
    sablonlariYukle();
    yukle();
}

// Reads the printers and picks one if none is chosen yet. A failure to list them becomes a hint
// text with an empty list, and a remembered or configured printer can still be picked.
void EtiketYazdirDenetleyici::yazicilariOku() {
    std::optional<QString> varsayilan;
    try {
        yazicilar_ = WindowsYazici::yazicilar();
        varsayilan = WindowsYazici::varsayilanYazici();
        yaziciIpucu_.clear();
    } catch (const YaziciHatasi &e) {
        yazicilar_.clear();
        varsayilan.reset();
        yaziciIpucu_ = yaziciListesiHataMetni(e.mesaj());
    }
    // The first name that is not blank wins: last used, then the local setting, then the system
    // default. A printer already chosen is kept when the list is read again.
    if (yazici_.isEmpty()) {
        const QList<QString> adaylar{ortam_.son && ortam_.son->yazici ? *ortam_.son->yazici : QString(),
                                     ortam_.yerelYazici, varsayilan.value_or(QString())};
        for (const QString &a : adaylar)
            if (!a.trimmed().isEmpty()) {
                yazici_ = a.trimmed();
                break;
            }
    }
    Q_EMIT degisti();
}

void EtiketYazdirDenetleyici::asamaAyarla(YazdirAsamasi a) {
    asama_ = a;
    Q_EMIT degisti();
}

// Starts a load or a reload. Raising the number first makes a load that is still waiting stop at
// its next check.
void EtiketYazdirDenetleyici::yukle() {
    yukleGorevi(++yukNesli_);
}

// Loads the whole job. One failed chunk fails the load: baskiIsi_ stays empty, and the error text
// makes yazdirilabilir refuse.
QCoro::Task<> EtiketYazdirDenetleyici::yukleGorevi(int nesil) {
    QPointer<EtiketYazdirDenetleyici> ben(this);
    asama_ = YazdirAsamasi::hazirlaniyor;
    yuklenen_ = 0;
    yukHatasi_.clear();
    baskiIsi_.reset();
    Q_EMIT degisti();
    auto goruldu = std::make_shared<QSet<QString>>();
    QList<ManuelBaskiIsi> isler;
    const QList<QList<QString>> parcalar = parcalara(istek_.liste, kParca);
    KargoEtiketIstemci *istemci = ortam_.istemci;
    // What an earlier print still owes goes first, so the job shows those orders printed.
    const KeBildirilecekler bildirilecek = ortam_.bildirilecek;
    co_await bildirilecek.gonder(*istemci, this);
    // ben is tested first, since reading the generation through a null pointer would crash. The
    // same pair of checks follows the later waits.
    if (!ben || ben->yukNesli_ != nesil)
        co_return;
    // Read after the sending above, so it holds only what is still owed.
    const QSet<QString> borclu = bildirilecek.anahtarlar();
    for (const QList<QString> &parca : parcalar) {
        try {
            // A request carries either barcodes without a channel or order numbers with the
            // request's channel; the other list stays empty.
            QList<QString> barkodlar = istek_.barkodMu ? parca : QList<QString>();
            QList<QString> nolar = istek_.barkodMu ? QList<QString>() : parca;
            const QString kanal = istek_.barkodMu ? QString() : istek_.kanal;
            isler << co_await istemci->isAl(std::move(barkodlar), goruldu, kanal, std::move(nolar),
                                            secilenSablonId_);
        } catch (...) {
            const std::exception_ptr hata = std::current_exception();
            if (!ben || ben->yukNesli_ != nesil)
                co_return;
            const BaskiHata h = BaskiHata::den(hata);
            // The chosen template is no longer active on the server. Dropping the choice lets the
            // next load go out without it instead of failing the same way.
            if (h.durum() == 409 && h.sebep() == QLatin1String("sablon_pasif"))
                ben->secilenSablonId_ = 0;
            ben->yukHatasi_ = h.message();
            ben->asamaAyarla(YazdirAsamasi::hazir);
            co_return;
        }
        if (!ben || ben->yukNesli_ != nesil)
            co_return;
        ben->yuklenen_ += int(parca.size());
        Q_EMIT ben->degisti();
    }
    baskiIsi_ = ManuelBaskiIsi::birlestir(isler);
    secili_.clear();
    // An order whose report is still owed was printed: it is not chosen for a second label.
    for (const SiparisEtiketleri &s : baskiIsi_->siparisler)
        if (s.basilabilir() && !borclu.contains(s.anahtar()))
            secili_.insert(s.anahtar());
    // The labels are rebuilt before the ready stage is announced, so listeners find them in place.
    // The print counts come after it, and the dialog is usable while they load.
    gorunumuKur();
    asamaAyarla(YazdirAsamasi::hazir);
    co_await basimlariYukle(nesil);
    if (!ben || ben->yukNesli_ != nesil)
        co_return;
    // Must follow the print counts: sorunsuz looks for earlier prints in basimlar_, and run sooner
    // it could print an order a second time unasked.
    if (ben->istek_.hemenBas && ben->sorunsuz())
        co_await ben->yazdir(true);
}

// Fills basimlar_ with earlier prints. Counts that came with the job are used as they are;
// otherwise each channel is asked once for all its orders, and orders without a channel or number
// are left out.
QCoro::Task<> EtiketYazdirDenetleyici::basimlariYukle(int nesil) {
    QPointer<EtiketYazdirDenetleyici> ben(this);
    if (!baskiIsi_)
        co_return;
    if (baskiIsi_->basimlarVar) {
        for (auto it = baskiIsi_->basimlar.begin(); it != baskiIsi_->basimlar.end(); ++it)
            basimlar_.insert(it.key(), it.value());
        Q_EMIT degisti();
        co_return;
    }
    QList<std::pair<QString, QList<QString>>> kanallar;
    for (const SiparisEtiketleri &s : baskiIsi_->siparisler) {
        if (s.kanal.isEmpty() || s.siparisNo.isEmpty())
            continue;
        // Groups by channel in order of first appearance: orders from channels A, B, A give two
        // requests, the first with two numbers.
        auto it =
            std::find_if(kanallar.begin(), kanallar.end(), [&](const auto &p) { return p.first == s.kanal; });
        if (it == kanallar.end())
            kanallar.append({s.kanal, {s.siparisNo}});
        else
            it->second << s.siparisNo;
    }
    KargoEtiketIstemci *istemci = ortam_.istemci;
    for (const auto &[kanal, nolar] : kanallar) {
        BasimHaritasi h;
        try {
            h = co_await istemci->basimlar(kanal, nolar);
        } catch (...) {
            // A channel whose counts cannot be read shows none.
        }
        if (!ben || ben->yukNesli_ != nesil)
            co_return;
        for (auto it = h.begin(); it != h.end(); ++it)
            ben->basimlar_.insert(kanal + QLatin1Char('|') + it.key(), it.value());
        Q_EMIT ben->degisti();
    }
}

QCoro::Task<> EtiketYazdirDenetleyici::sablonlariYukle() {
    QPointer<EtiketYazdirDenetleyici> ben(this);
    KargoEtiketIstemci *istemci = ortam_.istemci;
    try {
        SablonListesi l = co_await istemci->sablonlar();
        if (!ben)
            co_return;
        ben->sablonlar_ = std::move(l);
        // The job may have arrived before the list, and its labels were then built without it. If
        // there is no job yet this call only clears, and the load builds them later.
        ben->gorunumuKur();
        Q_EMIT ben->degisti();
    } catch (...) {
        // Without the list the server's template draws.
    }
}

// The user's pick comes first, then the template the job came with, then the list's default, and 0
// when none is known. With no pick and a job template of 7, the answer is 7 even if the list's
// default is 3.
qint64 EtiketYazdirDenetleyici::etkinSablonId() const {
    if (secilenSablonId_ > 0)
        return secilenSablonId_;
    if (baskiIsi_) {
        const qint64 sunucu = baskiIsi_->sablon.is_object() ? baskiIsi_->sablon.value("id", qint64(0)) : 0;
        if (sunucu > 0)
            return sunucu;
    }
    if (sablonlar_)
        if (const auto v = sablonlar_->varsayilanSablon())
            return v->id();
    return 0;
}

// Switches the template without asking the server again, as the labels are rebuilt from the job
// already loaded. Picking the one in effect does nothing.
void EtiketYazdirDenetleyici::sablonSec(qint64 id) {
    if (asama_ == YazdirAsamasi::basiyor || id == etkinSablonId())
        return;
    secilenSablonId_ = id;
    gorunumuKur();
    Q_EMIT degisti();
}

// Sets the drawing template and the labels that go with it. Has to run after every change of the
// job, the template list or the pick, because yazdir draws from what is stored here.
void EtiketYazdirDenetleyici::gorunumuKur() {
    gorunen_.clear();
    if (!baskiIsi_)
        return;
    const qint64 etkin = etkinSablonId();
    const qint64 sunucu = baskiIsi_->sablon.is_object() ? baskiIsi_->sablon.value("id", qint64(0)) : 0;
    std::optional<EtiketSablonu> yerel = sablonlar_ ? sablonlar_->bul(etkin) : std::nullopt;
    // The server's own template needs no local replacement: its map and labels are used as sent.
    // The same happens when the effective id is not in the list.
    if (yerel && yerel->id() == sunucu)
        yerel.reset();
    cizimSablonu_ = yerel ? yerel->cizimHaritasi() : baskiIsi_->sablon;
    for (const SiparisEtiketleri &s : baskiIsi_->siparisler) {
        if (!yerel) {
            gorunen_.insert(s.anahtar(), s.etiketler);
            continue;
        }
        const QString logo = yerel->etkinLogoUrl(sablonlar_->firmaLogoUrl());
        QList<Json> l;
        // Each label is copied, so the job keeps the original logo address and switching back
        // restores it. Labels for which resmiVar holds are left unchanged.
        for (Json e : s.etiketler) {
            if (!EtiketVerisi::oku(e).resmiVar())
                e["logo_url"] = logo.toStdString();
            l << std::move(e);
        }
        gorunen_.insert(s.anahtar(), l);
    }
}

QList<Json> EtiketYazdirDenetleyici::gorunenEtiketler(const SiparisEtiketleri &s) const {
    return gorunen_.value(s.anahtar(), s.etiketler);
}

void EtiketYazdirDenetleyici::yaziciSec(const QString &ad) {
    if (asama_ == YazdirAsamasi::basiyor)
        return;
    yazici_ = ad.trimmed();
    Q_EMIT degisti();
}

void EtiketYazdirDenetleyici::kopyaSec(int kopya) {
    if (asama_ == YazdirAsamasi::basiyor)
        return;
    kopya_ = std::clamp(kopya, 1, 3);
    Q_EMIT degisti();
}

// A lease without a channel matches the order number on any channel.
bool EtiketYazdirDenetleyici::kirada(const SiparisEtiketleri &s) const {
    if (!baskiIsi_)
        return false;
    return std::any_of(baskiIsi_->otoKiralar.begin(), baskiIsi_->otoKiralar.end(), [&](const OtoKira &k) {
        return k.siparisNo == s.siparisNo && (k.kanal.isEmpty() || k.kanal == s.kanal);
    });
}

// Looks at what this dialog has sent to the printer, not at the earlier prints in basimlar_.
bool EtiketYazdirDenetleyici::basildiMi(const SiparisEtiketleri &s) const {
    return std::any_of(basilanlar_.begin(), basilanlar_.end(),
                       [&](const SiparisEtiketleri &b) { return b.anahtar() == s.anahtar(); });
}

void EtiketYazdirDenetleyici::secimDegistir(const QString &anahtar) {
    if (asama_ == YazdirAsamasi::basiyor || !baskiIsi_)
        return;
    const auto it = std::find_if(baskiIsi_->siparisler.begin(), baskiIsi_->siparisler.end(),
                                 [&](const SiparisEtiketleri &s) { return s.anahtar() == anahtar; });
    if (it == baskiIsi_->siparisler.end() || !it->basilabilir())
        return;
    // remove returns false when the key was not selected, so this one test does the toggling.
    if (!secili_.remove(anahtar))
        secili_.insert(anahtar);
    Q_EMIT degisti();
}

void EtiketYazdirDenetleyici::tumunuSec() {
    if (asama_ == YazdirAsamasi::basiyor || !baskiIsi_)
        return;
    for (const SiparisEtiketleri &s : baskiIsi_->siparisler)
        if (s.basilabilir())
            secili_.insert(s.anahtar());
    Q_EMIT degisti();
}

void EtiketYazdirDenetleyici::yalnizBasilmamislar() {
    if (asama_ == YazdirAsamasi::basiyor || !baskiIsi_)
        return;
    secili_.clear();
    // Being listed is what counts here, not the stored value. tumunuSec, by contrast, also selects
    // orders printed before.
    for (const SiparisEtiketleri &s : baskiIsi_->siparisler)
        if (s.basilabilir() && !basimlar_.contains(s.anahtar()))
            secili_.insert(s.anahtar());
    Q_EMIT degisti();
}

void EtiketYazdirDenetleyici::hicbiri() {
    if (asama_ == YazdirAsamasi::basiyor)
        return;
    secili_.clear();
    Q_EMIT degisti();
}

// Walks the job instead of the selection, because secili_ is a set without order: labels come out
// in the order of the job.
QList<SiparisEtiketleri> EtiketYazdirDenetleyici::secilenler() const {
    QList<SiparisEtiketleri> l;
    if (baskiIsi_)
        for (const SiparisEtiketleri &s : baskiIsi_->siparisler)
            if (s.basilabilir() && secili_.contains(s.anahtar()))
                l << s;
    return l;
}

int EtiketYazdirDenetleyici::secilenEtiket() const {
    int n = 0;
    for (const SiparisEtiketleri &s : secilenler())
        n += int(s.etiketler.size());
    return n;
}

int EtiketYazdirDenetleyici::basilabilirSayisi() const {
    if (!baskiIsi_)
        return 0;
    return int(std::count_if(baskiIsi_->siparisler.begin(), baskiIsi_->siparisler.end(),
                             [](const SiparisEtiketleri &s) { return s.basilabilir(); }));
}

// Decides whether printing may start unasked. A single order that was printed before or cannot be
// printed holds back the whole run, as does any warning, missing item or automatic lease.
bool EtiketYazdirDenetleyici::sorunsuz() const {
    if (!baskiIsi_ || baskiIsi_->siparisler.isEmpty() || yazici_.isEmpty())
        return false;
    if (!baskiIsi_->gosterilecekUyarilar().isEmpty() || !baskiIsi_->eksikler.isEmpty() ||
        baskiIsi_->otoKiraVar())
        return false;
    return std::all_of(
        baskiIsi_->siparisler.begin(), baskiIsi_->siparisler.end(),
        [&](const SiparisEtiketleri &s) { return s.basilabilir() && !basimlar_.contains(s.anahtar()); });
}

// The finished stage is allowed, so orders left selected after a failed run can be printed again
// from the same dialog.
bool EtiketYazdirDenetleyici::yazdirilabilir() const {
    return baskiIsi_ && yukHatasi_.isEmpty() && asama_ != YazdirAsamasi::basiyor &&
           asama_ != YazdirAsamasi::hazirlaniyor && secilenEtiket() > 0 && !yazici_.isEmpty();
}

// Builds the question to ask before yazdir, or none when nothing speaks against printing. With
// three orders chosen, two printed before and one leased, it has two items; an order that is both
// counts in each.
std::optional<KeOnaySorusu> EtiketYazdirDenetleyici::onaySorusu() const {
    const QList<SiparisEtiketleri> secilen = secilenler();
    int a = 0, b = 0;
    for (const SiparisEtiketleri &s : secilen) {
        a += basimlar_.contains(s.anahtar());
        b += kirada(s);
    }
    // The general warning is used only when no chosen order matches a lease but the job still says
    // some are held, so the two lease texts never appear together.
    const bool c = b == 0 && baskiIsi_ && baskiIsi_->otoKirada;
    if (a == 0 && b == 0 && !c)
        return std::nullopt;
    KeOnaySorusu soru;
    soru.metin = QStringLiteral("%1 siparişin etiketi \"%2\" yazıcısına gönderilecek.")
                     .arg(secilen.size())
                     .arg(yazici_);
    if (a > 0)
        soru.maddeler << QStringLiteral("%1 siparişin etiketi daha önce basıldı; yeniden basılır.").arg(a);
    if (b > 0)
        soru.maddeler
            << QStringLiteral(
                   "%1 sipariş şu an otomatik yazdırmada: yazıcı bilgisayar da basabilir, aynı etiket iki "
                   "kez çıkabilir.")
                   .arg(b);
    if (c)
        soru.maddeler << QStringLiteral(
            "Bazı siparişler şu an otomatik yazdırmada: yazıcı bilgisayar da basabilir, "
            "aynı etiket iki kez çıkabilir.");
    return soru;
}

// Empty when nothing was printed. The flag is false while printed orders remain unsaved.
std::optional<EtiketYazdirSonucu> EtiketYazdirDenetleyici::sonuc() const {
    if (basilanlar_.isEmpty())
        return std::nullopt;
    return EtiketYazdirSonucu{basildiOgeleri(basilanlar_), kaydedilemeyenler_.isEmpty()};
}

} // namespace tarvix
