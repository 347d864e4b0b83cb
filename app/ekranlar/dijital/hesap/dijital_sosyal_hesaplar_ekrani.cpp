/*
 * Shows the connected social accounts and runs their actions: connecting in the system browser,
 * renewing access, switching automatic renewal and removing. ciz rebuilds the content from the
 * watched providers and from the sets of rows at work; the buttons made there start coroutines
 * that mark their row, wait for the server and draw again. When the app becomes active after a
 * connection was opened, uygulamaDurumu may start tazele, which announces the accounts missing
 * from the snapshot bagla took. The coroutines hold a QPointer to the screen, since it can be
 * closed while they wait.
 */
#include "app/ekranlar/dijital/hesap/dijital_sosyal_hesaplar_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_satir_yazimi.h"
#include "app/ekranlar/dijital/dj_uygulama_durumu.h"
#include "app/ekranlar/dijital/hesap/dj_hesap_dugmeleri.h"
#include "app/ekranlar/dijital/hesap/dj_hesap_gorunumu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <nlohmann/json.hpp>

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

constexpr QRgb kKirmizi = Tema::Palet::kirmizi600;
constexpr QRgb kGri = Tema::Palet::gri400;
// The connect buttons of the top card follow this order, and the same codes are handed to the
// configuration check and to bagla.
const QStringList kPlatformlar{QStringLiteral("instagram"), QStringLiteral("facebook"),
                               QStringLiteral("linkedin")};

QLabel *yazi(const QString &metin, QRgb renk, QWidget *ust = nullptr, qreal boyut = 12.4) {
    auto *l = new QLabel(metin, ust);
    // Account names, brand names and server messages pass through such labels; plain text keeps Qt
    // from reading tags in them as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;").arg(Tema::stilRengi(renk)).arg(boyut));
    return l;
}

// The order here must match the order of the cells built in hesaplarKarti, as a row carries its
// cells by position only.
QList<DpxSutun> sutunlar() {
    return {DpxSutun::esnek(QStringLiteral("Hesap"), 1), DpxSutun::sabit(QStringLiteral("Erişim"), 210),
            DpxSutun::sabit(QStringLiteral("Durum"), 120),
            DpxSutun::sabit(QStringLiteral("Oto. Yenileme"), 118),
            DpxSutun::sabit(QStringLiteral("İşlemler"), 236)};
}

} // namespace

// A negative brand id is taken as 0, the value under which the link to the post page carries no
// brand. The last refresh starts at a valid date long past, so comparisons of times work before
// the first refresh. izle comes last because it draws, and drawing reads the customer list, the
// rights and the header setup made before it.
DijitalSosyalHesaplarEkrani::DijitalSosyalHesaplarEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum), cariId_(qMax<qint64>(0, cariId)),
      sonTazeleme_(QDate(2000, 1, 1).startOfDay()), musteriler_(musterilerProvider(oturum).izle(0)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)), saat_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("DijitalSosyalHesaplarEkrani"));
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    auto *yenile =
        new DpxDugme({.etiket = QStringLiteral("Listeyi yenile"), .simge = Ikon{0xf2f1}, .eylem = [ben] {
                          if (ben)
                              ben->tazele();
                      }});
    yenile->setObjectName(QStringLiteral("listeyiYenile"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("hesaplar"), {yenile}));
    tazelemeAyarla([ben] {
        if (ben)
            ben->tazele();
    });
    connect(&musteriler_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalSosyalHesaplarEkrani::ciz);
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalSosyalHesaplarEkrani::ciz);
    djUygulamaDurumunaBagla(this, &DijitalSosyalHesaplarEkrani::uygulamaDurumu);
    izle();
}

DijitalSosyalHesaplarEkrani::~DijitalSosyalHesaplarEkrani() = default;

// Moves the screen to the list of the current brand. The old signal has to be disconnected before
// izleme_ is replaced, as it is reached through izleme_; otherwise changes of the former brand
// would go on redrawing this screen. On the first call there is no valid watch and nothing to
// disconnect. The closing ciz shows whatever state the new watch already holds, without waiting
// for a signal.
void DijitalSosyalHesaplarEkrani::izle() {
    if (izleme_.gecerli())
        disconnect(&izleme_.sinyal(), nullptr, this, nullptr);
    hesaplarProvider(oturum_).tut(cariId_);
    izleme_ = hesaplarProvider(oturum_).izle(cariId_);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalSosyalHesaplarEkrani::ciz);
    ciz();
}

// The snapshot of known accounts belongs to the brand being left. Were it kept with ids 1 and 2
// while the new brand has 8 and 9, both would be announced as newly connected. The pending switch
// values go too. Choosing the brand already shown returns early, so its state survives.
void DijitalSosyalHesaplarEkrani::markaSec(qint64 id) {
    id = qMax<qint64>(0, id);
    if (id == cariId_)
        return;
    cariId_ = id;
    otoDegerleri_.clear();
    bilinenHesaplar_.reset();
    izle();
}

// An unread list and a list without accounts both come back empty; ciz and bagla look at the
// watch's value themselves where the difference matters.
QList<DjHesap> DijitalSosyalHesaplarEkrani::gorunenHesaplar() const {
    const SaglayiciDurumu<DjHesapListesi> &d = izleme_.durum();
    return d.deger ? suz(d.deger->hesaplar, cariId_) : QList<DjHesap>{};
}

// A customer list not read yet counts as empty. The selected brand and the visible accounts are
// passed along, so the choices do not rest on that list alone.
QList<DjSecenek> DijitalSosyalHesaplarEkrani::secenekler() const {
    const SaglayiciDurumu<QList<DjSecenek>> &m = musteriler_.durum();
    return markaSecenekleri(m.deger.value_or(QList<DjSecenek>{}), cariId_, gorunenHesaplar());
}

QCoro::Task<> DijitalSosyalHesaplarEkrani::tazele() {
    // The time is taken at the start, so if the app becomes active during a slow read, the
    // decision to refresh already sees this one.
    sonTazeleme_ = simdi();
    const qint64 cari = cariId_;
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    // A watch of its own keeps the entry (and its signal) alive while this waits, even when the
    // brand changes meanwhile.
    DijitalHesaplarSaglayici::Izleme iz = hesaplarProvider(oturum_).izle(cari);
    hesaplarProvider(oturum_).yenile(cari);
    // The signal reports changes in general, so one may arrive while the entry is still loading;
    // the loop then waits for the next. At most four changes are awaited, 90 seconds each, thus up
    // to 6 minutes. A wait that runs out gives an empty optional and ends the refresh without any
    // report.
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::tuple<>> geldi =
            co_await qCoro(&iz.sinyal(), &SaglayiciSinyali::degisti, std::chrono::seconds(90));
        if (!geldi || !ben)
            co_return;
        if (!iz.durum().yukleniyor)
            break;
    }
    // After a brand change, a failed read or a missing value, the pending switch values and the
    // snapshot stay as they were, because this answer says nothing reliable about the accounts on
    // screen.
    if (!ben || cariId_ != cari || !iz.durum().deger || iz.durum().hata)
        co_return;
    // The fresh list now carries the server's switch states, so the local ones are dropped. A row
    // whose request is still running keeps its value, or its switch would jump back to the old
    // state until the answer came. erase returns the next iterator, so the loop advances in just
    // one of the two branches.
    for (auto it = otoDegerleri_.begin(); it != otoDegerleri_.end();)
        it = otoSurenler_.contains(it.key()) ? std::next(it) : otoDegerleri_.erase(it);
    yeniHesabiBildir(suz(iz.durum().deger->hesaplar, cari));
    ciz();
}

// Without a snapshot there is nothing to compare with, and nothing is announced. Announced ids
// join the snapshot at once: with 3 and 4 known and 3, 4 and 9 in the list, 9 is reported now and
// is no longer new at the next refresh.
void DijitalSosyalHesaplarEkrani::yeniHesabiBildir(const QList<DjHesap> &gorunen) {
    if (!bilinenHesaplar_)
        return;
    const QList<DjHesap> yeniler = yeniHesaplar(gorunen, *bilinenHesaplar_);
    if (yeniler.isEmpty())
        return;
    for (const DjHesap &h : yeniler)
        bilinenHesaplar_->insert(h.id);
    const auto [baslik, alt] = yeniHesapBildirimi(yeniler);
    dpxBildirim(window(), baslik, {.alt = alt});
}

void DijitalSosyalHesaplarEkrani::uygulamaDurumu(Qt::ApplicationState durum) {
    if (durum != Qt::ApplicationActive)
        return;
    // The decision weighs the time of the last opened connection, the last refresh and the present
    // moment. The refresh is started without being awaited and runs on by itself.
    if (donusteTazele(baglamaZamani_, sonTazeleme_, simdi()))
        tazele();
}

QCoro::Task<bool> DijitalSosyalHesaplarEkrani::sor(QString baslik, QString onay, QString metin,
                                                   bool tehlike) {
    // When soru_ is set it answers in place of the dialog. It receives the title and the text
    // only; the button label and the danger flag matter just to the real dialog.
    if (soru_)
        co_return co_await soru_(baslik, metin);
    const DpxOnayAyari ayar{.metin = metin, .maddeler = {}, .tehlike = tehlike};
    co_return co_await dpxOnay(this, baslik, onay, ayar);
}

QCoro::Task<> DijitalSosyalHesaplarEkrani::hataGoster(QString baslik, QString metin) {
    // When hata_ is set it takes the message and the coroutine ends at once, so callers continue
    // without a dialog.
    if (hata_) {
        hata_(baslik, metin);
        co_return;
    }
    co_await dpxHata(this, baslik, metin);
}

QCoro::Task<> DijitalSosyalHesaplarEkrani::bagla(QString platform) {
    // One connection is opened at a time for the whole screen, not per platform: while Facebook is
    // being opened, the Instagram button has no action either. baglanan_ also names the button
    // that shows itself as busy.
    if (baglanan_)
        co_return;
    // The snapshot is taken before the first wait, so an account that turns up meanwhile still
    // counts as new. The optional tells an unread list from an empty one: after an empty list the
    // first account is news, after an unread one nobody knows which accounts are.
    std::optional<QList<DjHesap>> onceki;
    if (izleme_.durum().deger)
        onceki = gorunenHesaplar();
    baglanan_ = platform;
    ciz();
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    const qint64 cari = cariId_;
    // The failure is carried out of the try block as text because C++ does not allow co_await
    // inside a catch handler, and showing the error has to be awaited. An empty text means
    // success.
    QString hata;
    try {
        const QString cevap = co_await istemci.baglanUrl(platform, cari);
        // Only a whole https address or a path of the panel opens; a server's plain http or any
        // other scheme never reaches the browser.
        const std::optional<QUrl> url = djBaglantiAdresi(cevap, istemci.webKoku());
        if (!url)
            hata = QStringLiteral("Sunucu geçerli bir bağlantı adresi döndürmedi.");
        else if (!QDesktopServices::openUrl(*url))
            hata = QStringLiteral("Tarayıcı açılamadı.");
    } catch (const std::exception &e) {
        hata = djHataMetni(e);
    }
    if (!ben)
        co_return;
    if (hata.isEmpty()) {
        // Only an opened browser page sets this time; a failed attempt leaves the earlier time and
        // snapshot untouched.
        baglamaZamani_ = simdi();
        if (onceki) {
            QSet<qint64> idler;
            for (const DjHesap &h : *onceki)
                idler.insert(h.id);
            bilinenHesaplar_ = idler;
        } else {
            // With no earlier list, a snapshot would have to be empty, and the next refresh would
            // announce every old account as new.
            bilinenHesaplar_.reset();
        }
        dpxBildirim(
            window(), platformAdi(platform) + QStringLiteral(" bağlantısı tarayıcıda açıldı"),
            {.alt = QStringLiteral("İzni verip bu pencereye dönünce liste kendiliğinden tazelenir.")});
    } else {
        const QString baslik = QStringLiteral("Bağlantı açılamadı");
        // baglanan_ is cleared only after this wait, so the connect buttons stay without an action
        // until the error has been dealt with.
        co_await hataGoster(baslik, hata);
        if (!ben)
            co_return;
    }
    baglanan_.reset();
    ciz();
}

QCoro::Task<> DijitalSosyalHesaplarEkrani::simdiYenile(DjHesap hesap) {
    // The mark is set before the first wait, so a second press on the same row ends here. Other
    // rows can be renewed at the same time. While it stands, the row offers neither renewal nor
    // removal.
    if (yenilenenler_.contains(hesap.id))
        co_return;
    yenilenenler_.insert(hesap.id);
    ciz();
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    QString hata;
    bool belirsiz = false;
    try {
        const QString gecerlilik = co_await istemci.hesapYenile(hesap.id);
        if (!ben)
            co_return;
        QString alt = hesapAdi(hesap);
        // The new expiry is added only if the answer can be read as a date; otherwise the notice
        // names the account alone and the renewal still counts as done.
        if (const std::optional<QDateTime> t = tarihOku(gecerlilik))
            alt += QStringLiteral(" · yeni bitiş ") + gunTarihi(t->date());
        dpxBildirim(window(), QStringLiteral("Erişim yenilendi"), {.alt = alt});
        // The refresh is awaited with the row still marked, so the button returns together with
        // the new expiry rather than beside the old one.
        co_await tazele();
    } catch (const std::exception &e) {
        // Both the text and the open outcome are noted for use after the block, since neither a
        // dialog nor a refresh can be awaited inside the handler.
        const DjHata h = DjHata::den(e);
        hata = djHataMetni(e);
        belirsiz = h.belirsiz();
    }
    if (!ben)
        co_return;
    if (belirsiz) {
        // The server may have renewed it: the row is read again rather than shown as failed.
        dpxBildirim(window(), QStringLiteral("Erişim yenilemesinin sonucu alınamadı"),
                    {.alt = hesapAdi(hesap) + QStringLiteral(" · liste yeniden okunuyor")});
        co_await tazele();
    } else if (!hata.isEmpty()) {
        const QString baslik = QStringLiteral("Erişim yenilenemedi");
        co_await hataGoster(baslik, hata);
    }
    if (!ben)
        co_return;
    // The mark is lifted after success, failure and open outcome alike; missing it on one path
    // would leave the row without actions for as long as the screen lives.
    yenilenenler_.remove(hesap.id);
    ciz();
}

QCoro::Task<> DijitalSosyalHesaplarEkrani::otoDegistir(DjHesap hesap, bool aktif) {
    if (otoSurenler_.contains(hesap.id))
        co_return;
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    const QString ad = hesapAdi(hesap);
    const QString baslik = aktif ? QStringLiteral("Otomatik yenileme açılsın mı?")
                                 : QStringLiteral("Otomatik yenileme kapatılsın mı?");
    const QString onay = aktif ? QStringLiteral("Aç") : QStringLiteral("Kapat");
    const QString metin =
        aktif ? ad + QStringLiteral(" hesabının erişim süresi dolmadan otomatik olarak yenilenecek.")
              : ad + QStringLiteral(
                         " hesabının erişim süresi dolunca bağlantı kopar ve gönderiler yayınlanamaz. "
                         "Süre dolmadan \"Şimdi yenile\" ile uzatmanız ya da hesabı yeniden "
                         "bağlamanız gerekir.");
    // The row is not marked until the question is answered with yes, so a refusal leaves nothing
    // to undo or redraw.
    const bool evet = co_await sor(baslik, onay, metin, false);
    if (!ben || !evet)
        co_return;
    otoSurenler_.insert(hesap.id);
    // The wanted value is shown before the server confirms it, because otoHucresi prefers this map
    // to the list. The entry in otoSurenler_ beside it keeps a refresh from discarding the value.
    otoDegerleri_.insert(hesap.id, aktif);
    ciz();
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    QString hata;
    bool belirsiz = false;
    try {
        const bool kayitli = co_await istemci.otoYenileme(hesap.id, aktif);
        if (!ben)
            co_return;
        // The value the server stored replaces the wanted one, and the notice follows it too: if
        // true was asked and false comes back, the switch shows off and the text says it was
        // turned off.
        otoDegerleri_.insert(hesap.id, kayitli);
        dpxBildirim(window(),
                    kayitli ? QStringLiteral("Otomatik yenileme açıldı")
                            : QStringLiteral("Otomatik yenileme kapatıldı"),
                    {.alt = ad});
    } catch (const std::exception &e) {
        hata = djHataMetni(e);
        belirsiz = DjHata::den(e).belirsiz();
    }
    if (!ben)
        co_return;
    if (!hata.isEmpty()) {
        // Without the local value the switch falls back to the one in the list, which undoes the
        // early display.
        otoDegerleri_.remove(hesap.id);
        dpxBildirim(window(), QStringLiteral("Otomatik yenileme değiştirilemedi"),
                    {.alt = hata, .hata = true});
        // A clear refusal means the list is still right. Only an open outcome, where the server
        // may have stored the change, calls for reading it again.
        if (belirsiz)
            tazele();
    }
    otoSurenler_.remove(hesap.id);
    ciz();
}

namespace {

// The danger pair of a removal, or the test's question asked twice.
QCoro::Task<bool> kaldirilsinMi(QPointer<QWidget> ekran,
                                std::function<QCoro::Task<bool>(QString, QString)> soru,
                                DjTehlikeliOnay ayar) {
    if (!soru) {
        // A closed screen counts as a no, here and between the two questions below, so nothing is
        // removed without someone to confirm it.
        if (!ekran)
            co_return false;
        QCoro::Task<bool> onay = djTehlikeliOnay(ekran.data(), std::move(ayar));
        co_return co_await std::move(onay);
    }
    QCoro::Task<bool> ilk = soru(ayar.baslik, ayar.metin);
    // A no to the first question ends the matter, and the second one is not put at all.
    if (!co_await std::move(ilk) || !ekran)
        co_return false;
    QCoro::Task<bool> ikinci = soru(ayar.ikinciBaslik, ayar.ikinciMetin);
    co_return co_await std::move(ikinci);
}

// The removal, then the list read again before the report: the list shows the server's truth
// before the row can be removed again.
QCoro::Task<SatirYaniti> kaldirmaGonder(QPointer<DijitalSosyalHesaplarEkrani> ekran, Kapsayici &oturum,
                                        QString anahtar, DjSatirGonderimi gonderim,
                                        DjSatirBildirimi bildirim) {
    QCoro::Task<SatirYaniti> gorev =
        djSatirGonder(oturum, std::move(anahtar), std::move(gonderim), std::move(bildirim));
    SatirYaniti y = co_await std::move(gorev);
    // The list is read again whatever the answer holds, so a removal that took effect despite an
    // error also shows. If the screen has gone, the reading is skipped and the answer still goes
    // back to the caller.
    if (ekran) {
        QCoro::Task<> okuma = ekran->tazele();
        co_await std::move(okuma);
    }
    co_return y;
}

} // namespace

QCoro::Task<> DijitalSosyalHesaplarEkrani::kaldir(DjHesap hesap) {
    // The mark is set before the count is requested, so from the first press on the row offers
    // neither a second removal nor a renewal.
    if (kaldirilanlar_.contains(hesap.id))
        co_return;
    kaldirilanlar_.insert(hesap.id);
    ciz();
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // A missing count does not stop the removal: the question then lists the kinds of waiting
    // posts instead of a number. A count of 0 is a known value and is shown as a number.
    const std::optional<qint64> bekleyen = co_await istemci.hesapBekleyen(hesap.id);
    if (!ben)
        co_return;
    const QString platform = platformAdi(hesap.platform);
    const QString ad = hesapAdi(hesap);
    DjTehlikeliOnay ayar{
        .baslik = platform + QStringLiteral(" bağlantısı kaldırılsın mı?"),
        .metin = bekleyen
                     ? QStringLiteral("Bağlantı kaldırılacak; bekleyen %1 gönderi iptal edilecek. Geri almak "
                                      "için yeniden bağlanmak gerekir.")
                           .arg(*bekleyen)
                     : QStringLiteral("Bağlantı kaldırılacak; bu hesabın bekleyen gönderileri (planlı, onay "
                                      "bekleyen, AI onayı bekleyen) iptal edilecek. Geri almak için yeniden "
                                      "bağlanmak gerekir."),
        .maddeler = {platform + QStringLiteral(" · ") + ad},
        .onayEtiketi = QStringLiteral("Kaldır"),
        .ikinciMetin =
            QStringLiteral("Bu işlem geri alınamaz; hesabı yeniden kullanmak için baştan bağlamanız "
                           "gerekir."),
        .ikinciOnayEtiketi = QStringLiteral("Evet, kaldır"),
        .ikinciBaslik = QStringLiteral("Bağlantıyı kaldırmak istediğinize emin misiniz?")};
    // The brand is listed under the account only when it has a name; one made of blanks would
    // leave an empty label.
    if (const QString marka = hesap.cariAdi.trimmed(); !marka.isEmpty())
        ayar.maddeler << QStringLiteral("Marka: ") + marka;
    // The function is copied out of the screen, as the closure below may run when the screen's
    // members are no longer there. The id and the session pointer are taken out for the same
    // reason.
    const std::function<QCoro::Task<bool>(QString, QString)> soru = soru_;
    // One id per row until the removal has an outcome: asked again after an open answer, the
    // server sees the same request and does not cancel anything twice.
    const QString anahtar = QStringLiteral("hesap-sil:%1").arg(hesap.id);
    const qint64 id = hesap.id;
    Kapsayici *oturum = &oturum_;
    DjSatirBildirimi bildirim{.sunucununMesaji = false};
    // The cancelled posts are mentioned from one upwards: 3 adds the count after the account name,
    // while 0 leaves just the name.
    bildirim.alt = [ad](const DjKayit &k) {
        const qint64 iptal = k.iptalEdilenGonderi();
        return iptal >= 1 ? ad + QStringLiteral(" · %1 bekleyen gönderi iptal edildi.").arg(iptal) : ad;
    };
    // Only a 404 gets wording of its own, since an account that is already gone is the likely
    // cause; for other errors the empty string supplies no special text.
    bildirim.hataMetni = [](const DjHata &h) {
        return h.kod() == 404 ? QStringLiteral("Hesap bulunamadı; daha önce kaldırılmış olabilir.")
                              : QString();
    };
    // The row stays marked from the press (the count and the questions) to the end.
    SatirEylemiAyari a{.anahtar = QString::number(id),
                       .sor = [ben, soru, ayar] { return kaldirilsinMi(ben.data(), soru, ayar); },
                       .gonder =
                           [ben, oturum, istemci, anahtar, id, bildirim] {
                               return kaldirmaGonder(
                                   ben, *oturum, anahtar,
                                   [istemci, id](QString k) { return istemci.hesapSil(id, std::move(k)); },
                                   bildirim);
                           },
                       .basarili = QStringLiteral("Bağlantı kaldırıldı"),
                       .hataBasligi = QStringLiteral("Bağlantı kaldırılamadı"),
                       .hataGoster =
                           [ben](QString b, QString m) {
                               return ben->hataGoster(std::move(b), std::move(m));
                           }};
    // The result is not needed, because reporting and reading the list again happen inside the
    // action. The row is unmarked afterwards in every case, a declined question included.
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
    if (!ben)
        co_return;
    kaldirilanlar_.remove(hesap.id);
    ciz();
}

QString DijitalSosyalHesaplarEkrani::silmeKimligi(qint64 id) const {
    // The key must be built exactly as in kaldir, for example "hesap-sil:42" for account 42; with
    // another form this would look up a different entry.
    return oturum_.al<DjSatirKimlikleri>().al(QStringLiteral("hesap-sil:%1").arg(id))->kimlik();
}

// Starts a download for each avatar address not asked for yet. ciz calls this on every draw with a
// list and an arriving picture draws again, so addresses are noted when requested, not when
// received; otherwise each draw would ask for the pending ones once more. A picture that comes
// back null stays noted and is not requested again, and accounts sharing an address share one
// picture.
void DijitalSosyalHesaplarEkrani::avatarlariGetir(const QList<DjHesap> &gorunen) {
    for (const DjHesap &h : gorunen) {
        if (h.avatarUrl.isEmpty() || istenenAvatarlar_.contains(h.avatarUrl))
            continue;
        istenenAvatarlar_.insert(h.avatarUrl);
        const QString adres = h.avatarUrl;
        const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
        djGorselGetir(oturum_, adres, this, [ben, adres](const QImage &resim) {
            if (!ben || resim.isNull())
                return;
            // The picture is scaled to cover 60 by 60 with its proportions kept, so the longer
            // side may stick out: 400 by 200 becomes 120 by 60.
            ben->avatarlar_.insert(
                adres, resim.scaled(60, 60, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
            ben->ciz();
        });
    }
}

void DijitalSosyalHesaplarEkrani::ciz() {
    const SaglayiciDurumu<DjHesapListesi> &d = izleme_.durum();
    // The refresh sign is for a list that is already on screen; the first load is shown by the
    // state card further down.
    yenileniyorAyarla(d.yukleniyor && d.deger.has_value());
    if (icerik_) {
        // ciz is often reached from a button or selector inside this very content. deleteLater
        // lets that handler return before its widget is destroyed, which a direct delete would
        // not. The table pointer is cleared as well, as the table goes with its parent.
        icerik_->deleteLater();
        icerik_ = nullptr;
        tablo_ = nullptr;
    }
    icerik_ = new QWidget(sayfa());
    icerik_->setObjectName(QStringLiteral("hesaplarIcerik"));
    auto *dikey = dpxDikeyDuzen(icerik_, 14);
    dikey->addWidget(ustKart());
    const QList<DjHesap> gorunen = gorunenHesaplar();
    // The warning needs an answer that says so; while the list is unread, nothing is claimed about
    // the server's setup.
    if (d.deger && !d.deger->config.metaConfigured)
        dikey->addWidget(
            djSerit(DjSeritRengi::sari,
                    QStringLiteral("Meta (Instagram / Facebook) uygulaması sunucuda yapılandırılmamış; "
                                   "Instagram ve Facebook hesabı bağlanamaz. Sistem yöneticisinin Meta "
                                   "uygulama anahtarlarını girmesi gerekir.")));
    // Counts the accounts of the selected brand only, as gorunen has been filtered already.
    if (const int n = suresiDolmusSayisi(gorunen, simdi()); n > 0)
        dikey->addWidget(
            djSerit(DjSeritRengi::kirmizi,
                    QString::number(n) +
                        QStringLiteral(" hesabın erişim süresi doldu; bu hesaplardan gönderi "
                                       "yayınlanamaz. \"Yeniden bağla\" ile bağlantıyı tazeleyin.")));
    if (!d.deger) {
        const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
        // With no list at all, the card gets a null error during loading and the real one
        // afterwards. An error left over from an earlier attempt is thus hidden while the retry
        // runs.
        dikey->addWidget(new DjDurumKarti(d.yukleniyor ? nullptr : d.hata, [ben] {
            if (ben)
                ben->tazele();
        }));
    } else {
        avatarlariGetir(gorunen);
        // A failed refresh keeps the old list in view and adds the error above it. Once the next
        // read is running, that error is left out.
        dikey->addWidget(hesaplarKarti(gorunen, d.hata && !d.yukleniyor ? d.hata : nullptr));
    }
    ustuneEkle(icerik_);
    yerlesimiTamamla();
}

QWidget *DijitalSosyalHesaplarEkrani::ustKart() {
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 8, {16, 14, 16, 14});
    auto *satir = new SarmaliDuzen(12, 10);
    auto *marka = new QWidget;
    auto *m = dpxDikeyDuzen(marka, 4);
    m->addWidget(yazi(QStringLiteral("Müşteri / Marka"), Tema::Palet::gri500, marka, 11.5));
    QList<DpxSecenek<qint64>> ogeler;
    for (const DjSecenek &s : secenekler())
        ogeler << DpxSecenek<qint64>{s.id, s.ad};
    // The selector is built anew on each draw from cariId_, so it shows the brand the screen
    // really uses. Choosing another one goes through markaSec, whose redraw replaces this
    // selector.
    auto *secici = new DpxSecici<qint64>(cariId_, ogeler, [ben](const qint64 &id) {
        if (ben)
            ben->markaSec(id);
    });
    secici->setObjectName(QStringLiteral("markaSecici"));
    secici->setFixedWidth(320);
    m->addWidget(secici);
    satir->addWidget(marka);

    auto *sag = new QWidget;
    auto *s = dpxYatayDuzen(sag, 8);
    const SaglayiciDurumu<DjHesapListesi> &d = izleme_.durum();
    if (djYetkiVar(yetki_.durum(), QStringLiteral("manage"))) {
        for (const QString &p : kPlatformlar) {
            // Until the configuration has been read, a platform counts as ready, so the buttons do
            // not look unconfigured during the first load.
            const bool hazir = !d.deger || d.deger->config.hazir(p);
            // An empty function means a button without an action. It stays empty for all platforms
            // while one connection is being opened.
            std::function<void()> eylem;
            if (!baglanan_)
                eylem = [ben, p] {
                    if (ben)
                        ben->bagla(p);
                };
            s->addWidget(new DjBaglaDugmesi(p, hazir, baglanan_ == p, std::move(eylem)));
        }
    } else {
        s->addWidget(yazi(QStringLiteral("Hesap bağlamak ve yenilemek için yetkiniz yok."), kGri));
    }
    satir->addWidget(sag);
    auto *satirKutusu = new QWidget;
    satirKutusu->setLayout(satir);
    g->addWidget(satirKutusu);

    // A customer list that has been read shows no line here, even if a later refresh of it failed.
    // Only without one is loading or the error reported.
    const SaglayiciDurumu<QList<DjSecenek>> &ms = musteriler_.durum();
    if (!ms.deger && ms.yukleniyor) {
        g->addWidget(yazi(QStringLiteral("Müşteri listesi yükleniyor…"), kGri));
    } else if (!ms.deger && ms.hata) {
        auto *h = new QWidget;
        auto *hs = dpxYatayDuzen(h);
        auto *l = yazi(QStringLiteral("Müşteri listesi alınamadı: ") + djHataMetni(ms.hata), kKirmizi, h);
        l->setObjectName(QStringLiteral("musteriHatasi"));
        hs->addWidget(l, 1);
        // The retry reads key 0, the same one the constructor watches, so its progress and result
        // come back through that watch and redraw the card.
        auto *tekrar = new DpxBaglanti(
            QStringLiteral("Tekrar dene"), [this] { musterilerProvider(oturum_).yenile(0); }, h);
        tekrar->setObjectName(QStringLiteral("musteriTekrar"));
        hs->addWidget(tekrar);
        g->addWidget(h);
    }
    g->addWidget(
        djNot(0xf05a, QStringLiteral("Giriş ve izin sistem tarayıcısında yapılır; bu uygulamaya şifre "
                                     "girilmez. Bağlama köprüsü tarayıcıdaki açık panel oturumunun yerine "
                                     "geçebilir.")));
    // The signed-in user as the session knows it; none where no sign-in runs (a test's session).
    const AuthNotifier *giris = oturum_.bul<AuthNotifier>();
    const std::optional<MobileUser> kullanici = giris ? giris->state().user : std::nullopt;
    // The note is shown only to a super administrator; with no signed-in user known, it is left
    // out.
    if (kullanici && kullanici->isSuperAdmin)
        g->addWidget(
            djNot(0xf05a, QStringLiteral("Destek erişimiyle (\"Firmaya Gir\") açılan oturumda hesap bağlama "
                                         "çalışmayabilir: tarayıcı köprüsü süper yönetici hesabını kabul "
                                         "etmez ve \"Kullanıcı bulunamadı\" der. Hesabı firmanın kendi "
                                         "kullanıcısıyla bağlayın.")));
    auto *kart = new DpxKart(govde);
    kart->setObjectName(QStringLiteral("markaKarti"));
    return kart;
}

DpxHucre DijitalSosyalHesaplarEkrani::otoHucresi(const DjHesap &h, bool yonetir) {
    // Accounts without this feature get a dash with an explanation rather than a switch that is
    // off, which would suggest that it could be turned on.
    if (!h.otoYenilemeDestekli) {
        DpxParca p = DpxParca::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(kGri)});
        std::get<DpxParca::Metin>(p.icerik).ipucu =
            QStringLiteral("Otomatik yenileme yalnız Instagram hesaplarında çalışır.");
        return DpxHucre::parca(p);
    }
    // A value set by otoDegistir goes before the one in the list. If the list says on and the user
    // has just turned it off, the switch is drawn off while the request runs, with a spinner and
    // no action.
    const bool deger = otoDegerleri_.value(h.id, h.otoYenileme);
    const bool suruyor = otoSurenler_.contains(h.id);
    const bool etkin = yonetir && !suruyor;
    // The painter works on copies of both values, so a drawn switch does not change by itself; a
    // new state appears only through another ciz.
    DpxParca anahtar = DpxParca::ozel(QSizeF(34, 18), [deger, etkin](QPainter &p, const QRectF &a) {
        DpxAnahtar::ciz(p, a, deger, etkin, Tema::Palet::mavi600);
    });
    auto &o = std::get<DpxParca::Ozel>(anahtar.icerik);
    o.ipucu = !yonetir ? QStringLiteral("Bu işlem için yetkiniz yok")
              : deger  ? QStringLiteral("Açık: erişim süresi dolmadan otomatik yenilenir.")
                       : QStringLiteral("Kapalı: süre dolunca bağlantı kopar.");
    if (etkin) {
        const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
        // The handler asks for the opposite of the value that was drawn, which is what the user
        // saw when pressing.
        o.eylem = [ben, h, deger] {
            if (ben)
                ben->otoDegistir(h, !deger);
        };
    }
    DpxHucreSatiri satir{anahtar};
    if (suruyor)
        satir << DpxParca::simge(Ikon{0xf110}, QColor::fromRgba(Tema::Palet::mavi600), 10);
    return DpxHucre::satirlar({satir});
}

DpxHucre DijitalSosyalHesaplarEkrani::eylemHucresi(const DjHesap &h, bool yonetir, bool siler,
                                                   const DjHesapConfig &ayar) {
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    DpxHucreSatiri satir;
    // Reconnecting comes before renewing: an account that needs a new connection offers only that
    // button, even if it is marked as renewable.
    if (yonetir && yenidenBaglanmali(h, simdi())) {
        const bool hazir = ayar.hazir(h.platform);
        std::function<void()> eylem;
        // Two separate reasons take the action away: a platform not configured on the server,
        // which the tooltip explains, and a connection already being opened.
        if (hazir && !baglanan_) {
            const QString p = h.platform;
            eylem = [ben, p] {
                if (ben)
                    ben->bagla(p);
            };
        }
        // The busy state goes by platform because bagla knows no account: with two Instagram
        // accounts to reconnect, both rows show it at once.
        satir << kucukDugme(QStringLiteral("Yeniden bağla"), Ikon{0xf0c1}, std::move(eylem), false,
                            baglanan_ == h.platform, hazir ? QString() : yapilandirilmamisIpucu(h.platform));
    } else if (yonetir && h.yenilenebilir) {
        const bool suruyor = yenilenenler_.contains(h.id);
        std::function<void()> eylem;
        // Renewal and removal exclude each other on one row: each checks both sets, so an account
        // is not renewed while its removal is being asked or carried out, and the reverse.
        if (!suruyor && !kaldirilanlar_.contains(h.id))
            eylem = [ben, h] {
                if (ben)
                    ben->simdiYenile(h);
            };
        satir << kucukDugme(suruyor ? QStringLiteral("Yenileniyor…") : QStringLiteral("Şimdi yenile"),
                            Ikon{0xf2f1}, std::move(eylem), false, suruyor,
                            QStringLiteral("Erişim süresini şimdi uzatır"));
    }
    if (siler) {
        std::function<void()> eylem;
        if (!kaldirilanlar_.contains(h.id) && !yenilenenler_.contains(h.id))
            eylem = [ben, h] {
                if (ben)
                    ben->kaldir(h);
            };
        satir << kucukDugme(QStringLiteral("Kaldır"), Ikon{0xf127}, std::move(eylem), true,
                            kaldirilanlar_.contains(h.id));
    }
    // The dash stands for missing rights only. A user who may manage but has nothing to do on this
    // row gets an empty cell.
    if (!yonetir && !siler)
        satir << DpxParca::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(kGri)});
    return DpxHucre::satirlar({satir});
}

// Builds the card of the list: an error line if the last refresh failed, then the table or the
// empty notice, and a heading with the count. The rights are read once here and handed to the
// cells, so all rows of one draw follow the same rights.
QWidget *DijitalSosyalHesaplarEkrani::hesaplarKarti(const QList<DjHesap> &gorunen, std::exception_ptr hata) {
    const QPointer<DijitalSosyalHesaplarEkrani> ben(this);
    const QString marka = markaAdi(secenekler(), cariId_);
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 10, {14, 6, 14, 14});
    if (hata) {
        auto *l = yazi(QStringLiteral("Liste tazelenemedi: ") + djHataMetni(hata), kKirmizi, govde);
        l->setObjectName(QStringLiteral("tazelemeHatasi"));
        g->addWidget(l);
    }
    const bool yonetir = djYetkiVar(yetki_.durum(), QStringLiteral("manage"));
    const bool siler = djYetkiVar(yetki_.durum(), QStringLiteral("delete"));
    if (gorunen.isEmpty()) {
        // The hint about the connect buttons is given only to those who may manage, as the top
        // card shows no such buttons to others.
        const QString metin =
            marka + (yonetir ? QStringLiteral(" için bağlı sosyal hesap yok.\nYukarıdaki düğmelerle "
                                              "Instagram, Facebook ya da LinkedIn hesabı bağlayın.")
                             : QStringLiteral(" için bağlı sosyal hesap yok."));
        auto *bos = new DpxBos(Ikon{0xf1e0}, metin);
        bos->setObjectName(QStringLiteral("hesapYok"));
        g->addWidget(bos);
    } else {
        const DjHesapConfig ayar = izleme_.durum().deger ? izleme_.durum().deger->config : DjHesapConfig{};
        // The time is read once for the access column, so two accounts with the same expiry cannot
        // be shown differently within one draw.
        const QDateTime an = simdi();
        QList<DpxSatir> satirlar;
        QList<double> opaklik;
        for (const DjHesap &h : gorunen) {
            satirlar << DpxSatir{hesapHucresi(h, avatarlar_.value(h.avatarUrl)), erisimHucresi(h, an),
                                 durumHucresi(h), otoHucresi(h, yonetir),
                                 eylemHucresi(h, yonetir, siler, ayar)};
            // The opacities run parallel to the rows, so each account must add exactly one entry,
            // in the same order. A passive account is drawn at 0.6.
            opaklik << (h.durum == u"pasif" ? 0.6 : 1.0);
        }
        tablo_ = new DpxTablo(sutunlar(), 920);
        tablo_->setObjectName(QStringLiteral("hesapTablosu"));
        tablo_->satirlariAyarla(std::move(satirlar), std::nullopt, std::move(opaklik));
        g->addWidget(tablo_);
    }
    DpxBaglanti *git = nullptr;
    // The link to post preparation needs at least one account that is connected; otherwise git
    // stays null and the heading is made without it.
    if (std::any_of(gorunen.begin(), gorunen.end(), [](const DjHesap &h) { return h.bagli(); })) {
        // The chosen brand travels in the address: brand 7 adds "?cari_id=7", while 0 opens the
        // page without a brand.
        const QString rota =
            cariId_ > 0 ? QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?cari_id=%1").arg(cariId_)
                        : QStringLiteral("/dijital-operasyonlar/gonderi-hazirla");
        git =
            new DpxBaglanti(QStringLiteral("Gönderi hazırla →"), [this, rota] { ekranaGit(oturum_, rota); });
        git->setObjectName(QStringLiteral("gonderiHazirla"));
    }
    // The brand name is filled in last, so a "%1" inside a name stays as text and is not replaced
    // by the count.
    auto *baslik = new DpxKartBasligi(Ikon{0xf1e0}, QColor::fromRgba(Tema::Palet::mavi600),
                                      QStringLiteral("Bağlı Sosyal Hesaplar"),
                                      QStringLiteral("%1 hesap · %2").arg(gorunen.size()).arg(marka), git);
    return new DpxKart(baslik, govde);
}

} // namespace tarvix
