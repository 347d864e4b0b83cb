/*
 * Formats a channel's campaign analysis for display and drives the tab's selection, filter and
 * deletion. The free functions keep no state and read only the record they are given. In the
 * controller, a change of import or day is written to anahtar_ and followed by izle(), which
 * points veri_ at the read for that key; guncellendi then tells the view to call the getters
 * again. The decision filter karar_ is not part of the key, so changing it sends no request. A
 * deletion runs through satirEylemi, which calls back into silGonder and marks the row in
 * mesguller_.
 */
#include "app/ekranlar/pazaryeri/pzm_kampanya_denetleyici.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr QRgb kKenar = Tema::kartKenari;

// The row action's report, handed to the caller for its toast.
QCoro::Task<> kmpBildirimYaz(std::shared_ptr<PzmKmpBildirim> yer, PzmKmpBildirim b) {
    *yer = std::move(b);
    co_return;
}

} // namespace

QList<PzmKmpKutucuk> pzmKmpKutucuklar(const PzmKaMetrik &t) {
    QList<PzmKmpKutucuk> l;
    l << PzmKmpKutucuk{QStringLiteral("Reklam harcaması"), crPara(t.harcama()),
                       QStringLiteral("KDV ") + crPara(t.harcamaKdv()) + QStringLiteral(" geri alınır"),
                       QStringLiteral("Trendyol \"Harcanan Bütçe\", KDV hariç")};
    l << PzmKmpKutucuk{QStringLiteral("Reklam cirosu"), crPara(t.ciro()),
                       pzmKaAdet(t.adet()) + QStringLiteral(" adet satış")};
    // acos is a fraction: 0.253 is formatted from 25.3. A missing value shows a dash, so it cannot
    // be mistaken for a zero.
    const std::optional<double> acos = t.acos();
    l << PzmKmpKutucuk{QStringLiteral("ROAS"), pzmKaKat(t.roas()),
                       acos ? QStringLiteral("ACoS %") + crSayi(*acos * 100, 1) : QStringLiteral("ACoS —"),
                       QStringLiteral("Ciro ÷ harcama")};
    const std::optional<double> tbm = t.tbm();
    l << PzmKmpKutucuk{QStringLiteral("Tıklama"), pzmKaAdet(t.tiklama()),
                       tbm ? QStringLiteral("Tıklama başı ") + crPara(*tbm) : QString()};
    // The fields are filled by position. The {} skips the line under the value so that the next
    // text becomes the tooltip.
    l << PzmKmpKutucuk{QStringLiteral("Reklam öncesi kâr"),
                       crPara(t.karOncesi()),
                       {},
                       QStringLiteral("Reklam satışlarının net kârı (harcama düşülmeden)"),
                       pzmKaIsaretRengi(t.karOncesi())};
    const std::optional<double> getiri = t.getiri();
    l << PzmKmpKutucuk{QStringLiteral("Reklamın net kârı"),
                       crPara(t.net()),
                       getiri ? QStringLiteral("Harcanan 1 ₺ → ") + crSayi(*getiri, 2) + QStringLiteral(" ₺")
                              : QString(),
                       {},
                       pzmKaIsaretRengi(t.net()),
                       true};
    return l;
}

int pzmKmpSutunSayisi(int genislik) {
    // Integer division: a width of 690 gives 700 / 175 = 4, while 689 gives 3. The clamp turns the
    // 0 of a very narrow or not yet laid out widget into 1.
    return std::clamp((genislik + 10) / 175, 1, 6);
}

double pzmKmpDagilimPayi(const PzmKampanyaAnalizi &a) {
    const double toplam = a.satisliHarcama + a.satissizHarcama;
    // Written as a negated test so that a NaN total also ends here, as well as zero and negative
    // ones. Otherwise 300 with sales and 100 without gives 0.75.
    if (!(toplam > 0))
        return 0;
    return std::clamp(a.satisliHarcama / toplam, 0.0, 1.0);
}

QString pzmKmpOzetSatiri(const PzmKampanyaAnalizi &a) {
    QStringList p;
    if (!a.donemBas.isEmpty())
        p << QStringLiteral("Dönem ") + pzmKaTarih(a.donemBas) + QStringLiteral(" – ") +
                 pzmKaTarih(a.donemBit);
    if (a.seciliSay > 0)
        p << QString::number(a.seciliSay) + QStringLiteral(" rapor");
    return p.join(QStringLiteral(" · "));
}

QString pzmKmpAktarimAlti(const PzmKaAktarim &a) {
    QStringList p;
    if (!a.dosyaAdi.isEmpty())
        p << gorunenAd(a.dosyaAdi);
    if (a.harcamaKdvDahil)
        p << QStringLiteral("KDV dahil yüklendi");
    // Being outside the filter hides the share. The comparison stops short of 1 so that a full
    // share with a small floating-point error is not reported as partial.
    if (a.filtreDisi)
        p << QStringLiteral("filtre dışı");
    else if (a.oran < 0.9999)
        p << QStringLiteral("aralığa düşen %") + crSayi(a.oran * 100, 0);
    return p.join(QStringLiteral(" · "));
}

QColor pzmKmpOneriRengi(const QString &tur) {
    if (tur == u"erken")
        return pzmRenk(P::gri500);
    const QColor g = pzmKaKararRengi(tur).first;
    // The colour is compared, not the type, so whatever type maps to white is covered.
    return g == pzmRenk(P::beyaz) ? pzmRenk(P::gri700) : g;
}

QList<QString> pzmKmpKararSirasi(const PzmKampanyaAnalizi &a) {
    QList<QString> l = a.kararSirasi;
    // Keys only the map knows (a record built by hand) follow in its order.
    for (auto it = a.kararlar.cbegin(); it != a.kararlar.cend(); ++it)
        if (!l.contains(it.key()))
            l << it.key();
    // The sort has to be stable, as equal ranks keep the order built above. With keys x, y, z and
    // ranks x = 2, y = 1, the result is y, x, z, since z falls back to 99.
    std::stable_sort(l.begin(), l.end(), [&a](const QString &x, const QString &y) {
        return a.kararSira.value(x, 99) < a.kararSira.value(y, 99);
    });
    return l;
}

PzmKampanyaDenetleyici::PzmKampanyaDenetleyici(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler,
                                               QObject *ust)
    : QObject(ust), oturum_(oturum), kanal_(std::move(kanal)), izinler_(izinler),
      mesguller_(new SatirMesgulleri(this)) {
    // The channel must be in the key before izle() starts the first read. Nobody can be connected
    // to guncellendi during construction, so an owner should read the getters once after
    // connecting.
    anahtar_.kanal = kanal_.kod;
    connect(mesguller_, &SatirMesgulleri::degisti, this, &PzmKampanyaDenetleyici::guncellendi);
    izle();
}

bool PzmKampanyaDenetleyici::siliniyor(qint64 id) const {
    return mesguller_->mesgul(id);
}

void PzmKampanyaDenetleyici::izinlerAyarla(const PzmIzinler &izinler) {
    // Rights are tested when sil() is called, so a change here affects the next deletion, not one
    // already under way.
    izinler_ = izinler;
    Q_EMIT guncellendi();
}

void PzmKampanyaDenetleyici::izle() {
    // Uses anahtar_ as it is now; callers finish all their changes to it before calling.
    veri_.izle(this, pzmKampanyaAnaliziProvider(oturum_), anahtar_, [this] { Q_EMIT guncellendi(); });
}

void PzmKampanyaDenetleyici::tekrarDene() {
    // The key stays the same, so the watch set up by izle() still applies and is not renewed.
    pzmKampanyaAnaliziProvider(oturum_).yenile(anahtar_);
}

QList<std::pair<qint64, QString>> PzmKampanyaDenetleyici::seciciOgeleri() const {
    QList<std::pair<qint64, QString>> l{{0, QStringLiteral("Tüm raporlar")}};
    // Zero means all reports, which is already in the list. For another id this turns true once
    // the loop meets it.
    bool var = anahtar_.aktarim <= 0;
    if (analiz())
        for (const PzmKaAktarim &a : analiz()->aktarimlar) {
            l.append({a.id, a.kampanya + QStringLiteral(" · ") + pzmKaTarih(a.donemBas) + u'–' +
                                pzmKaTarih(a.donemBit)});
            var = var || a.id == anahtar_.aktarim;
        }
    // Also applies before any analysis has arrived: with import 7 chosen, the list is "Tüm
    // raporlar" and "Rapor #7", so the selector can show its current value.
    if (!var)
        l.append({anahtar_.aktarim, QStringLiteral("Rapor #%1").arg(anahtar_.aktarim)});
    return l;
}

void PzmKampanyaDenetleyici::aktarimSec(qint64 id) {
    // Negative ids become 0, all reports. Choosing the current import again returns early, without
    // a new watch.
    id = std::max<qint64>(0, id);
    if (id == anahtar_.aktarim)
        return;
    anahtar_.aktarim = id;
    izle();
}

void PzmKampanyaDenetleyici::basSec(const QString &gun) {
    anahtar_.bas = gun;
    // Days are compared as text, which follows the calendar only for year-first, zero-padded
    // values. A start of 2025-06-10 with an end of 2025-05-31 gives the single day 2025-06-10. An
    // empty day is an open end and is left alone.
    if (!gun.isEmpty() && !anahtar_.bit.isEmpty() && anahtar_.bit < gun)
        anahtar_.bit = gun;
    izle();
}

void PzmKampanyaDenetleyici::bitSec(const QString &gun) {
    anahtar_.bit = gun;
    // Both days are settled before the one izle() call, so an inverted range is never requested.
    if (!gun.isEmpty() && !anahtar_.bas.isEmpty() && anahtar_.bas > gun)
        anahtar_.bas = gun;
    izle();
}

void PzmKampanyaDenetleyici::temizle() {
    // Cleared field by field because the key also holds the channel, which must survive.
    anahtar_.aktarim = 0;
    anahtar_.bas.clear();
    anahtar_.bit.clear();
    izle();
}

void PzmKampanyaDenetleyici::kararSec(const QString &anahtar) {
    karar_ = anahtar.isEmpty() || anahtar == karar_ ? QString() : anahtar;
    Q_EMIT guncellendi();
}

QString PzmKampanyaDenetleyici::kararAdi(const QString &anahtar) const {
    // Falls back to the key itself, so a decision without a name still has a readable chip.
    const QString ad = analiz() ? analiz()->kararlar.value(anahtar) : QString();
    return ad.isEmpty() ? anahtar : ad;
}

QList<PzmKmpCip> PzmKampanyaDenetleyici::cipler() const {
    QList<PzmKmpCip> l;
    if (!analiz())
        return l;
    // Counted over all products, not the filtered ones, so the numbers on the chips stay put when
    // one is tapped.
    QHash<QString, int> sayilar;
    for (const PzmKaUrun &u : analiz()->urunler)
        ++sayilar[u.karar];
    const auto cip = [](QString anahtar, QString etiket, bool secili, QColor guclu, QColor acik,
                        QColor seciliDegilYazi) {
        PzmKmpCip k{std::move(anahtar), std::move(etiket), secili};
        if (secili) {
            k.zemin = k.kenar = guclu;
            // White text would vanish on a white fill, so in that case the light colour of the
            // pair is used for the text.
            k.yazi = guclu == pzmRenk(P::beyaz) ? acik : pzmRenk(P::beyaz);
        } else {
            k.zemin = acik;
            k.kenar = pzmRenk(kKenar);
            k.yazi = seciliDegilYazi;
        }
        return k;
    };
    l << cip(QString(), QStringLiteral("Tümü · %1").arg(analiz()->urunler.size()), karar_.isEmpty(),
             pzmRenk(P::gri900), pzmRenk(P::beyaz), pzmRenk(P::gri700));
    for (const QString &k : pzmKmpKararSirasi(*analiz())) {
        // A decision that no product has gets no chip, even when the server lists it.
        const int n = sayilar.value(k);
        if (n < 1)
            continue;
        const auto [guclu, acik] = pzmKaKararRengi(k);
        l << cip(k, kararAdi(k) + QStringLiteral(" · %1").arg(n), karar_ == k, guclu, acik, guclu);
    }
    return l;
}

QList<PzmKaUrun> PzmKampanyaDenetleyici::gorunenUrunler() const {
    QList<PzmKaUrun> l;
    if (!analiz())
        return l;
    // karar_ outlives a change of import or days, so the result is empty if no product of the new
    // analysis has that decision.
    for (const PzmKaUrun &u : analiz()->urunler)
        if (karar_.isEmpty() || u.karar == karar_)
            l << u;
    return l;
}

QCoro::Task<SatirYaniti> PzmKampanyaDenetleyici::silGonder(qint64 id) {
    // The controller can be destroyed while the request is pending. Whatever is needed after the
    // await is therefore a local in the coroutine frame, and members are touched again only once
    // ben is checked.
    const QPointer<PzmKampanyaDenetleyici> ben(this);
    const PzmKampanyaIstemci istemci(pzmIstemciProvider(oturum_));
    const QString kanal = kanal_.kod;
    std::shared_ptr<YazmaKimligi> &yer = silmeKimlikleri_[id];
    if (!yer)
        yer = std::make_shared<YazmaKimligi>(&pzmIstekKimligi);
    // yer refers into the hash, and an insertion for another import during the await could move
    // its entries. This copy keeps the identity alive on its own.
    const std::shared_ptr<YazmaKimligi> kimlik = yer;
    const QString istekKimligi = kimlik->al(kanal);
    SatirYaniti y;
    try {
        // Failures do not leave this method as exceptions; the handler below turns them into a
        // SatirYaniti.
        QCoro::Task<QString> gorev = istemci.kampanyaSil(kanal, id, istekKimligi);
        y.mesaj = co_await std::move(gorev);
        y.sonuc = SatirSonucu::kaydedildi;
        kimlik->sonuc({});
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        // An open outcome keeps the id: the list read again shows whether the import went.
        kimlik->sonuc(e);
        y.sonuc = PzmHata::den(e).belirsiz() ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
        y.hata = pzmHataMetni(e);
    }
    // ben is tested first, so anahtar_ is not read on a destroyed object. The selection is
    // compared only now because it may have changed during the request; if it still names the
    // deleted import, the tab returns to all reports.
    if (ben && y.sonuc == SatirSonucu::kaydedildi && anahtar_.aktarim == id) {
        anahtar_.aktarim = 0;
        izle();
    }
    co_return y;
}

QCoro::Task<PzmKmpBildirim> PzmKampanyaDenetleyici::sil(qint64 id, std::function<QCoro::Task<bool>()> sor) {
    // The default notice doubles as "nothing to show", for the caller to compare against.
    if (id < 1 || !izinler_.pazaryeriDuzenle)
        co_return PzmKmpBildirim{};
    const QPointer<PzmKampanyaDenetleyici> ben(this);
    // Taken as a separate pointer so that the refresh callback does not go through the controller.
    Kapsayici *oturum = &oturum_;
    // Shared with both report callbacks. If neither runs, for example because the question was
    // declined, it stays at its default.
    const auto bildirim = std::make_shared<PzmKmpBildirim>();
    SatirEylemiAyari ayar{
        .anahtar = QString::number(id),
        .mesguller = mesguller_,
        .sor = std::move(sor),
        .gonder = [ben, id] { return ben->silGonder(id); },
        .basarili = QStringLiteral("Aktarım silindi."),
        .hataBasligi = QStringLiteral("Aktarım silinemedi"),
        .bildir =
            [bildirim](QWidget *, QString baslik, SatirYaniti) {
                // The reply is ignored here, so a success notice has a title only.
                return kmpBildirimYaz(bildirim, PzmKmpBildirim{std::move(baslik), {}, false});
            },
        .hataGoster =
            [bildirim](QString baslik, QString metin) {
                return kmpBildirimYaz(bildirim, PzmKmpBildirim{std::move(baslik), std::move(metin), true});
            },
        .tazele =
            [oturum] {
                pzmTazele(*oturum);
            }};
    // After the await only the local slot is read, not the controller.
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
    co_return *bildirim;
}

} // namespace tarvix
