/*
 * Holds what the palette knows and turns it into rows: screens and commands come from the menu on
 * the spot, record and server hits from a delayed search. A change of text goes through
 * metinDegisti to the timer, then to ara, which stores its finds and emits degisti. The rows
 * themselves are not stored; sonuclar builds them anew at each call from the text, the menu and
 * the last finds. The same list serves the display, the arrow keys and the running of a row, so an
 * index has a meaning only against the current state.
 */
#include "app/kabuk/arama_state.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/cikis_yap.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/core/arama_normal.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/kabuk_ikonlari.h"
#include "app/kabuk/menu_cipi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace tarvix {

namespace {

const QString kEkranlar = QStringLiteral("EKRANLAR");
const QString kKomutlar = QStringLiteral("KOMUTLAR");

KomutIkonu glif(char32_t kod, QRgb renk = Tema::Palet::kul500, qreal boyut = 15) {
    return {.tur = KomutIkonu::Tur::glif, .glif = {kod, IkonStili::Dolu}, .renk = renk, .boyut = boyut};
}

KomutIkonu svgIkon(QString svg) {
    return {.tur = KomutIkonu::Tur::svg, .svg = std::move(svg), .renk = Tema::Palet::kul500, .boyut = 15};
}

// A group missing from the menu shows its raw key rather than an empty subtitle.
QString grupEtiketi(const SunucuMenuAgaci &agac, const QString &anahtar) {
    for (const SunucuMenuGrup &grup : agac.gruplar)
        if (grup.anahtar == anahtar)
            return grup.etiket;
    return anahtar;
}

// The route is copied into the action because the row may run long after the menu it was read from
// has been replaced.
std::function<void()> git(Kapsayici *k, QString rota) {
    return [k, rota] {
        ekranaGit(*k, rota);
    };
}

void panelAc(Kapsayici &k, SagPanel panel) {
    SagPanelDurumu &durum = k.al<SagPanelDurumu>();
    if (durum.deger() != panel)
        durum.degistir(panel);
}

// The caller does not await this task, so an exception has to end here, in the log.
QCoro::Task<> cikisiBaslat(Kapsayici *k) {
    try {
        co_await cikisYap(*k);
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[arama] çıkış yapılamadı:" << QString::fromUtf8(hata.what());
    }
}

// A failed search counts as one without finds: ara still gets an answer and can show the rows of
// the other searches. The query is taken by value so that it lives in the coroutine across the
// wait.
QCoro::Task<QList<AramaSonucu>> sunucuAra(GenelArama *arama, QString q) {
    QList<AramaSonucu> sonuc;
    try {
        sonuc = co_await arama->ara(q);
    } catch (const std::exception &hata) {
        qInfo().noquote() << "[arama] genel arama yapılamadı:" << QString::fromUtf8(hata.what());
    }
    co_return sonuc;
}

QCoro::Task<QList<PaletSatiri>> kaynakAra(const PaletKaynagi *kaynak, Kapsayici *k, QString q) {
    QList<PaletSatiri> sonuc;
    try {
        sonuc = co_await kaynak->ara(*k, q);
    } catch (const std::exception &hata) {
        qInfo().noquote() << "[arama]" << kaynak->grup
                          << "araması yapılamadı:" << QString::fromUtf8(hata.what());
    }
    co_return sonuc;
}

// A key other than the two tested falls to the orders heading; grupSimgesi has the same fallback,
// so heading and icon stay in step.
QString grupBasligi(const QString &anahtar) {
    if (anahtar == u"cari")
        return QStringLiteral("CARİLER");
    if (anahtar == u"fatura")
        return QStringLiteral("FATURALAR");
    return QStringLiteral("SİPARİŞLER");
}

char32_t grupSimgesi(const QString &anahtar) {
    if (anahtar == u"cari")
        return 0xF0C0; // users
    if (anahtar == u"fatura")
        return 0xF570; // file-invoice
    return 0xF290;     // bag-shopping
}

} // namespace

// The two normalised texts read the members, as the parameters have already been moved from. This
// relies on baslik and altBaslik being declared before them in the class.
Komut::Komut(QString baslik_, QString altBaslik_, KomutIkonu ikon_, QString grup_,
             std::function<void()> eylem_)
    : baslik(std::move(baslik_)), altBaslik(std::move(altBaslik_)), ikon(std::move(ikon_)),
      grup(std::move(grup_)), eylem(std::move(eylem_)), aramaAnahtari(aramaNormal(baslik + u' ' + altBaslik)),
      baslikNormal(aramaNormal(baslik)) {}

AramaState::AramaState(Kapsayici &kapsayici, QObject *ust) : QObject(ust), kapsayici_(kapsayici) {
    bekleme_.setSingleShot(true);
    bekleme_.setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    bekleme_.setInterval(kBekleme);
    connect(&bekleme_, &QTimer::timeout, this, [this] { ara(bekleyenSorgu_); });
    // The rows follow the menu and the sidebar's width (the command's title).
    connect(&kapsayici_.al<MenuDurumu>(), &MenuDurumu::degisti, this, &AramaState::degisti);
    connect(&kapsayici_.al<KenarDar>(), &KenarDar::degisti, this, &AramaState::degisti);
}

AramaState::~AramaState() = default;

// Text that was already handled stops early. That ends the echo from the field: metniBosalt passes
// the empty text here first, then has the field set it, and the field's own signal comes back with
// the same text.
void AramaState::metinDegisti(const QString &metin) {
    metin_ = metin;
    if (metin == sonGorulen_)
        return;
    sonGorulen_ = metin;
    vurgulu_ = 0;
    // Each change restarts the delay, so only the text at which typing pauses is searched.
    bekleme_.stop();
    const QString q = metin.trimmed();
    // Old finds stay stored while the new search waits, but sonucGosterilir hides them unless the
    // trimmed query is the same: going from "abc" to "abc " keeps the rows of "abc" visible.
    if (q.size() >= kEnAzSorgu) {
        araniyor_ = true;
        bekleyenSorgu_ = q;
        bekleme_.start();
    } else if (!kayitlar_.empty() || araniyor_) {
        kayitlar_.clear();
        sunucu_.clear();
        gosterilenSorgu_.clear();
        araniyor_ = false;
    }
    Q_EMIT degisti();
}

void AramaState::odakAyarla(bool odak) {
    if (odak == odak_)
        return;
    odak_ = odak;
    Q_EMIT degisti();
}

// The range is not checked here; tusIsle and the list clamp the index when they use it, since the
// rows can become fewer in the meantime.
void AramaState::vurguAyarla(int indeks) {
    if (indeks == vurgulu_)
        return;
    vurgulu_ = indeks;
    Q_EMIT degisti();
}

// After a co_await this object may be gone, so members are read before the first wait, and
// afterwards only locals are used until the guard has been checked.
QCoro::Task<> AramaState::ara(QString q) {
    QPointer<AramaState> ben(this);
    // Every request runs at once: the server search starts first and is collected last.
    QCoro::Task<QList<AramaSonucu>> sunucuGorevi = sunucuAra(&genelAramaProvider(kapsayici_), q);
    // The two vectors run in parallel: kaynaklar[i] is the source that gorevler[i] asks.
    std::vector<const PaletKaynagi *> kaynaklar;
    std::vector<QCoro::Task<QList<PaletSatiri>>> gorevler;
    for (const ModulKaydi &modul : modulListesi(kapsayici_).moduller())
        for (const PaletKaynagi &kaynak : modul.paletKaynaklari)
            if (kaynak.ara) {
                // The address is kept in kayitlar_ and in the row actions, so the sources must
                // stay in place in the module list as long as those are in use.
                kaynaklar.push_back(&kaynak);
                gorevler.push_back(kaynakAra(&kaynak, &kapsayici_, q));
            }
    std::vector<std::pair<const PaletKaynagi *, QList<PaletSatiri>>> kayitlar;
    // The tasks are already under way, so waiting for them in turn takes about as long as the
    // slowest, and the finds keep the order of the modules.
    for (std::size_t i = 0; i < gorevler.size(); ++i) {
        QList<PaletSatiri> bulunan = co_await std::move(gorevler[i]);
        kayitlar.emplace_back(kaynaklar[i], std::move(bulunan));
    }
    QList<AramaSonucu> sunucu = co_await std::move(sunucuGorevi);
    // An answer to an older text is dropped: if "kale" returns when the field holds "kalem",
    // nothing is stored and araniyor_ stays as the newer text set it.
    if (!ben || ben->metin_.trimmed() != q)
        co_return;
    ben->kayitlar_ = std::move(kayitlar);
    ben->sunucu_ = std::move(sunucu);
    ben->gosterilenSorgu_ = q;
    ben->araniyor_ = false;
    Q_EMIT ben->degisti();
}

QList<Komut> AramaState::komutlar() const {
    Kapsayici *k = &kapsayici_;
    const SunucuMenuAgaci &agac = kapsayici_.al<MenuDurumu>().agac();
    QList<Komut> liste;
    for (const SunucuMenuModul &modul : agac.moduller) {
        if (!modul.acik)
            continue;
        // A module without children is a row itself; one with children is represented only by
        // those that are open and not dividers.
        if (modul.altlar.isEmpty()) {
            liste.append(Komut(modul.etiket, grupEtiketi(agac, modul.grup), svgIkon(modul.ikonSvg), kEkranlar,
                               git(k, modul.rota)));
            continue;
        }
        for (const SunucuMenuAlt &alt : modul.altlar) {
            if (alt.ayrac || !alt.acik)
                continue;
            KomutIkonu ikon = svgIkon(modul.ikonSvg);
            if (MenuCipi::gosterilir(alt.pazaryeri, alt.ikon))
                ikon = {.tur = KomutIkonu::Tur::cip, .pazaryeri = alt.pazaryeri, .cipIkon = alt.ikon};
            liste.append(Komut(alt.etiket, modul.etiket, std::move(ikon), kEkranlar, git(k, alt.rota)));
        }
    }
    liste.append(Komut(agac.destek.etiket.isEmpty() ? QStringLiteral("Destek Merkezi") : agac.destek.etiket,
                       QStringLiteral("Yardım"), glif(0xF059), kEkranlar, git(k, agac.destek.rota)));

    liste.append(Komut(QStringLiteral("Zelpa AI Asistan"), QStringLiteral("Ctrl+J"),
                       {.tur = KomutIkonu::Tur::orb, .boyut = 18}, kKomutlar,
                       [k] { panelAc(*k, SagPanel::asistan); }));
    liste.append(Komut(QStringLiteral("Zelpa Teams"), QStringLiteral("Ctrl+T"),
                       glif(0xF0C0, Tema::Palet::civit500), kKomutlar,
                       [k] { panelAc(*k, SagPanel::teams); }));
    // The title names what the command will do, so it depends on the present width.
    const bool dar = kapsayici_.al<KenarDar>().deger();
    liste.append(Komut(dar ? QStringLiteral("Menüyü genişlet") : QStringLiteral("Menüyü daralt"),
                       QStringLiteral("Ctrl+B"), svgIkon(KabukIkonlari::ucCizgi()), kKomutlar,
                       [k] { k->al<KenarDar>().degistir(); }));
    // The route is read when the command runs, not when the row is built.
    liste.append(Komut(QStringLiteral("Panelde aç"), QStringLiteral("Bu sayfayı tarayıcıda aç"), glif(0xF08E),
                       kKomutlar, [k] { siteyiAc(k->al<SeciliRota>().deger()); }));
    liste.append(Komut(QStringLiteral("Çıkış yap"), QStringLiteral("Oturumu kapat"),
                       glif(0xF2F5, Tema::Palet::kirmizi600), kKomutlar, [k] { cikisiBaslat(k); }));
    return liste;
}

bool AramaState::sonucGosterilir() const {
    return !gosterilenSorgu_.isEmpty() && gosterilenSorgu_ == metin_.trimmed();
}

QList<PaletSatiri> AramaState::kayitlar() const {
    QList<PaletSatiri> hepsi;
    for (const auto &[kaynak, satirlar] : kayitlar_)
        hepsi += satirlar;
    return hepsi;
}

// Each source gives at most enFazla rows: with a limit of 5, 12 finds give 5 rows and 3 finds give
// 3. The std::min is needed because first() must not be asked for more than there is.
QList<Komut> AramaState::kayitKomutlari() const {
    QList<Komut> liste;
    if (!sonucGosterilir())
        return liste;
    const KayitAcici acici = kayitAcici_;
    for (const auto &[kaynak, satirlar] : kayitlar_) {
        const PaletKaynagi *k = kaynak;
        for (const PaletSatiri &satir : satirlar.first(std::min<qsizetype>(satirlar.size(), k->enFazla))) {
            const qint64 id = satir.id;
            liste.append(Komut(satir.baslik, satir.altBaslik,
                               {.tur = KomutIkonu::Tur::urunGorseli, .gorsel = satir.gorsel}, k->grup,
                               [acici, k, id] {
                                   if (acici)
                                       acici(*k, id);
                               }));
        }
    }
    return liste;
}

QList<Komut> AramaState::digerKomutlari() const {
    QList<Komut> liste;
    if (!sonucGosterilir())
        return liste;
    Kapsayici *k = &kapsayici_;
    for (const AramaSonucu &hit : sunucu_) {
        QStringList parcalar;
        if (!hit.badge.isEmpty())
            parcalar << hit.badge;
        if (!hit.sub.isEmpty())
            parcalar << hit.sub;
        // A hit without a route still gets a row; running it closes the palette and goes nowhere.
        const QString rota = hit.rota();
        liste.append(Komut(hit.title, parcalar.join(QStringLiteral(" · ")),
                           glif(grupSimgesi(hit.grup), Tema::Palet::kul500, 13), grupBasligi(hit.grup),
                           [k, rota] {
                               if (!rota.isEmpty())
                                   ekranaGit(*k, rota);
                           }));
    }
    return liste;
}

QList<Komut> AramaState::sonuclar() const {
    QList<Komut> sonuc;
    if (!odak_)
        return sonuc;
    const QString n = aramaNormal(metin_.trimmed());
    const QList<Komut> tumu = komutlar();
    // With nothing typed, the commands come first, then the first kBosListeEkrani screens in menu
    // order. The counter moves only on screens because the group is tested before it.
    if (n.isEmpty()) {
        for (const Komut &k : tumu)
            if (k.grup == kKomutlar)
                sonuc.append(k);
        int ekran = 0;
        for (const Komut &k : tumu)
            if (k.grup == kEkranlar && ekran++ < kBosListeEkrani)
                sonuc.append(k);
        return sonuc;
    }
    static const QRegularExpression kBosluk(QStringLiteral("\\s+"));
    const QStringList kelimeler = n.split(kBosluk, Qt::SkipEmptyParts);
    QList<Komut> eslesen;
    // A word also finds a title written with a hyphen ("eticaret" finds "E-Ticaret SSY").
    for (const Komut &k : tumu) {
        const QString tiresiz = QString(k.aramaAnahtari).remove(u'-');
        // Every word must occur, in any order, in the title or the subtitle, so a screen is also
        // found by its module's name.
        if (std::all_of(kelimeler.begin(), kelimeler.end(), [&k, &tiresiz](const QString &kelime) {
                return k.aramaAnahtari.contains(kelime) || tiresiz.contains(kelime);
            }))
            eslesen.append(k);
    }
    // Titles that begin with the whole query move to the front; the stable partition keeps menu
    // order within both parts.
    std::stable_partition(eslesen.begin(), eslesen.end(),
                          [&n](const Komut &k) { return k.baslikNormal.startsWith(n); });
    const QList<Komut> kayit = kayitKomutlari();
    const QList<Komut> diger = digerKomutlari();
    // Screens and commands share this limit, which depends on whether there are finds to show
    // below them.
    const int sinir = kayit.isEmpty() && diger.isEmpty() ? kEnFazlaEkran : kSonucluEkran;
    sonuc = eslesen.first(std::min<qsizetype>(eslesen.size(), sinir));
    sonuc += kayit;
    sonuc += diger;
    return sonuc;
}

// True means the key is used up and the field does not get it, even when the list is empty.
bool AramaState::tusIsle(int tus) {
    switch (tus) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int adet = int(sonuclar().size());
        if (adet == 0) {
            vurguAyarla(0);
        } else {
            const int simdiki = std::clamp(vurgulu_, 0, adet - 1);
            // The highlight wraps round: with 5 rows, Up from 0 gives (0 + 4) % 5 = 4 and Down
            // from 4 gives 0.
            vurguAyarla(tus == Qt::Key_Down ? (simdiki + 1) % adet : (simdiki + adet - 1) % adet);
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QList<Komut> liste = sonuclar();
        if (!liste.isEmpty())
            calistir(liste.at(std::clamp(vurgulu_, 0, int(liste.size()) - 1)));
        return true;
    }
    case Qt::Key_Escape:
        // The focus goes before the text: emptying the text with the list still open would
        // rebuild it for the empty text just before it closes.
        odak_ = false;
        metniBosalt();
        // The field drops its focus on this signal; the odakAyarla(false) that follows finds odak_
        // already false and emits nothing.
        Q_EMIT odakBirakildi();
        Q_EMIT degisti();
        return true;
    default:
        return false;
    }
}

void AramaState::metniBosalt() {
    metinDegisti(QString());
    Q_EMIT metinAyarlandi(QString());
}

// The action is copied first, as komut may belong to a row that the signals below cause to be
// dropped. It runs last, with the palette already closed, and no member is touched after it.
void AramaState::calistir(const Komut &komut) {
    const std::function<void()> eylem = komut.eylem;
    odak_ = false;
    metniBosalt();
    Q_EMIT odakBirakildi();
    Q_EMIT degisti();
    if (eylem)
        eylem();
}

// The rows are built again, so the index counts in the present list; without the focus that list
// is empty and nothing runs.
void AramaState::calistir(int indeks) {
    const QList<Komut> liste = sonuclar();
    if (indeks >= 0 && indeks < liste.size())
        calistir(liste.at(indeks));
}

} // namespace tarvix
