/*
 * Shows the connection list from one cached copy: a watch on the provider feeds izleyiciDegisti,
 * which stores the newest list in sonListe_, rebuilds the kind tiles when the kinds changed, and
 * redraws. The drawing is rebuilt from sonListe_, the kind filter tur_ and the search text arama_,
 * so each change of these ends in ciz. Cutting a connection runs as a coroutine through the shared
 * row action, which marks the row in mesguller_, and asks the provider for a new list that comes
 * back over the same watch. Without the user-management right the constructor stops before the
 * table and the watch exist, which is why later methods test kart_ first.
 */
#include "app/ekranlar/ayarlar/ekran/bagli_cihazlar_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/modul_sekmesi.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

constexpr Ikon kCihazlar{0xf3fa};
constexpr Ikon kMasaustu{0xf108};
constexpr Ikon kTelefon{0xf3cd};
constexpr Ikon kTarayici{0xf0ac}; // the globe: the icon font carries no browser logos
constexpr Ikon kYazici{0xf02f};
constexpr Ikon kFis{0xf1e6};
constexpr Ikon kAraSimge{0xf002};

// tablo tells a table row from a kind tile. A row stands for one connection, so a "mobil" one with
// masaustu() true gets kMasaustu; the tile covers phones and desktops together and keeps kTelefon.
// A kind not named here falls through to kFis.
Ikon cihazIkonu(const AyCihaz &c, bool tablo) {
    if (c.tur == u"mobil")
        return tablo && c.masaustu() ? kMasaustu : kTelefon;
    if (c.tur == u"eklenti")
        return kTarayici;
    if (c.tur == u"yazici")
        return kYazici;
    return kFis;
}

// Tile and table row both take their colour from here, so a kind looks the same in both. An
// unknown kind is gray.
DpxRenk::Ton cihazTonu(const QString &tur) {
    if (tur == u"mobil")
        return DpxRenk::mavi;
    if (tur == u"eklenti")
        return DpxRenk::amber;
    if (tur == u"yazici")
        return DpxRenk::mor;
    return DpxRenk::gri;
}

// A tile has only a kind and no connection, so a blank record carries the kind into cihazIkonu;
// false keeps masaustu() from being asked on that blank record.
Ikon turIkonu(const QString &tur) {
    AyCihaz c;
    c.tur = tur;
    return cihazIkonu(c, false);
}

// The default for onay_, in the shape that onayAyarla can replace. The parameters come by value
// because a coroutine keeps its own copies of them while the question is open; references could
// dangle by then.
QCoro::Task<bool> cihazOnayi(QWidget *baglam, QString baslik, QString dugme, DpxOnayAyari ayar) {
    const bool tamam = co_await dpxOnay(baglam, std::move(baslik), std::move(dugme), std::move(ayar));
    co_return tamam;
}

DpxPill::Veri pil(const QString &metin, DpxRenk ton) {
    return {.metin = metin, .arka = ton.acik(), .yazi = ton.koyu()};
}

// The kind tiles in rows: n = width / 240 a row (1 to all), 12 px between tiles and rows.
class CihazKutuSirasi : public QWidget {
public:
    explicit CihazKutuSirasi(QWidget *ust = nullptr) : QWidget(ust) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // Takes over the tiles as children. setParent leaves a widget hidden, hence the show(). The
    // row does not delete its former tiles and holds their pointers until this call replaces them,
    // so kutulariKur deletes the old ones and calls this in one go.
    void kutulariAyarla(QList<DpxKpi *> kutular) {
        kutular_ = std::move(kutular);
        for (DpxKpi *k : kutular_) {
            k->setParent(this);
            k->show();
        }
        yerlestir();
    }
    bool hasHeightForWidth() const override { return true; }
    // The row count is rounded up. With 5 tiles at 880 px, n = 880 / 240 = 3 and (5 + 3 - 1) / 3 =
    // 2 rows, so the height is two tiles plus one gap of 12. No tiles give 0.
    int heightForWidth(int w) const override {
        if (kutular_.isEmpty())
            return 0;
        const int n = BagliCihazlarEkrani::kutuSayisi(w, int(kutular_.size()));
        const int satir = (int(kutular_.size()) + n - 1) / n;
        return satir * tek() + (satir - 1) * 12;
    }
    QSize sizeHint() const override { return {880, heightForWidth(880)}; }
    QSize minimumSizeHint() const override { return {240, heightForWidth(240)}; }

protected:
    void resizeEvent(QResizeEvent *) override { yerlestir(); }

private:
    // Positions are computed from the unrounded width, so rounding errors do not add up along a
    // row. At 880 px with n = 3, gen = (880 - 24) / 3 = 285.33, and the columns start at 0, 297
    // and 595, each 285 wide, ending exactly at 880.
    void yerlestir() {
        if (kutular_.isEmpty())
            return;
        const int w = width();
        const int n = BagliCihazlarEkrani::kutuSayisi(w, int(kutular_.size()));
        const qreal gen = (w - (n - 1) * 12.0) / n;
        for (int i = 0; i < kutular_.size(); ++i)
            kutular_[i]->setGeometry(qRound((i % n) * (gen + 12)), (i / n) * (tek() + 12), qRound(gen),
                                     tek());
        // Changing the height brings another resizeEvent and so another pass here; the height
        // depends on the width alone, so that pass sets the same value and it ends.
        setFixedHeight(heightForWidth(w));
    }
    // The first tile's height stands for all, which keeps the rows even.
    int tek() const { return kutular_.isEmpty() ? 0 : kutular_.first()->sizeHint().height(); }
    QList<DpxKpi *> kutular_;
};

} // namespace

// 1000 px with 3 tiles gives 4, cut to 3; 200 px gives 0, raised to 1. The inner max keeps the
// upper bound from falling below the lower one when there are no tiles, which std::clamp does not
// allow, and callers may divide by the result.
int BagliCihazlarEkrani::kutuSayisi(int genislik, int kutular) {
    return std::clamp(genislik / 240, 1, std::max(1, kutular));
}

// The order of the tests is the rule: this program's own connection stays marked as such even if
// called busy, and a busy row shows its spinner whatever status a reload brings meanwhile.
AyCihazEylemi BagliCihazlarEkrani::eylem(const AyCihaz &c, bool mesgul) {
    if (c.buCihaz)
        return AyCihazEylemi::buCihaz;
    if (mesgul)
        return AyCihazEylemi::mesgul;
    if (c.durum == u"aktif")
        return AyCihazEylemi::kes;
    return AyCihazEylemi::yok;
}

QString BagliCihazlarEkrani::turEtiketi(const AyCihaz &c, const AyCihazListesi &l) {
    return c.masaustu() ? QStringLiteral("Masaüstü") : l.turAdi(c.tur);
}

QStringList BagliCihazlarEkrani::kesmeMaddeleri(const AyCihaz &c) {
    QStringList m{QStringLiteral("Cihaz yeniden giriş yapana kadar erişemez.")};
    if (c.tur == u"yazici")
        m << QStringLiteral("Yazıcı ajanı yeniden eşleştirilene kadar etiket basamaz.");
    return m;
}

// The right is read once, here, and does not follow later changes. The clock and the confirmation
// get their real defaults, which saatAyarla and onayAyarla may replace afterwards.
BagliCihazlarEkrani::BagliCihazlarEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), yetkili_(kullaniciYonetebilir(oturum)), onay_(cihazOnayi),
      saat_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("BagliCihazlarEkrani"));
    mesguller_ = new SatirMesgulleri(this);
    // Connected before the card is built, and on the page without the right the card never is,
    // hence the test.
    connect(mesguller_, &SatirMesgulleri::degisti, this, [this] {
        if (kart_)
            ciz();
    });
    auto *kok = dpxDikeyDuzen(this);
    liste_ = new DpxListeEkrani(this);
    kok->addWidget(liste_);
    yenile_ = kullaniciSayfasiKur(
        liste_, oturum, yetkili_,
        {.simge = kCihazlar,
         .baslik = QStringLiteral("Bağlı Cihazlar"),
         .altBaslik = QStringLiteral("Uygulama, masaüstü, Chrome eklentisi ve yazıcı ajanı bağlantıları."),
         .anahtar = QStringLiteral("cihazlar")},
        {}, [this] { tazele(); });
    // From here on kart_, ara_, turSecici_ and the watch stay unset without the right; a method
    // reachable from outside must not use them untested.
    if (!yetkili_)
        return;
    kutuSirasi_ = new CihazKutuSirasi;
    kutuSirasi_->hide();
    liste_->ustuneEkle(kutuSirasi_);

    kart_ = new DpxListeKarti(
        {DpxSutun::sabit(QStringLiteral("Tür"), 190), DpxSutun::esnek(QStringLiteral("Cihaz"), 3),
         DpxSutun::esnek(QStringLiteral("Kullanıcı"), 2), DpxSutun::sabit(QStringLiteral("Son erişim"), 150),
         DpxSutun::sabit(QStringLiteral("IP"), 130), DpxSutun::sabit(QStringLiteral("Durum"), 120),
         DpxSutun::sabit(QString(), 130, true)},
        1100);
    auto *cubuk = new QWidget;
    auto *satir = dpxYatayDuzen(cubuk, 8, {14, 10, 14, 10});
    // The lambda reads aramaBekleme_ when the text changes, not now, so the timer can be created
    // after the field.
    ara_ = new DpxGirdi({.ipucu = QStringLiteral("Cihaz, kullanıcı, IP…"),
                         .onEk = new IkonEtiketi(kAraSimge, 12, QColor(Tema::Palet::gri400)),
                         .degisti = [this](const QString &) {
                             aramaBekleme_->start();
                         }});
    ara_->setObjectName(QStringLiteral("bc-arama"));
    ara_->setFixedWidth(280);
    aramaBekleme_ = new QTimer(this);
    // Each change of the text starts the timer over, so a quickly typed word filters the table
    // once, after the pause, instead of once per letter.
    aramaBekleme_->setSingleShot(true);
    aramaBekleme_->setInterval(SayfaliListeTemeli::kAramaBeklemesi);
    connect(aramaBekleme_, &QTimer::timeout, this, [this] { aramaAyarla(ara_->metin()); });
    satir->addWidget(ara_);
    // Starts without options, because the kinds arrive with the list; kutulariKur fills them in.
    // The empty string is the value for all kinds.
    turSecici_ = new DpxSecici<QString>(QString(), {}, [this](const QString &t) { turSec(t); });
    turSecici_->setObjectName(QStringLiteral("bc-tur"));
    turSecici_->setFixedWidth(220);
    satir->addWidget(turSecici_);
    satir->addStretch(1);
    kart_->ustKoy(cubuk);
    liste_->kartKoy(kart_);

    izleme_ = ayCihazlarProvider(oturum).izle(0);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &BagliCihazlarEkrani::izleyiciDegisti);
    // Draws the state the watch already holds; the signal only reports changes after the connect.
    izleyiciDegisti();
}

BagliCihazlarEkrani::~BagliCihazlarEkrani() = default;

void BagliCihazlarEkrani::izleyiciDegisti() {
    const SaglayiciDurumu<AyCihazListesi> &d = izleme_.durum();
    // Must be worked out before sonListe_ is overwritten below, or old and new kinds would always
    // be equal and the tiles never built.
    const bool yeniTurler = d.deger && (!sonListe_ || sonListe_->turler != d.deger->turler);
    // A state without a value, such as a failed load, leaves the previous list in place.
    if (d.deger)
        sonListe_ = *d.deger;
    liste_->yenileniyorAyarla(d.yukleniyor && sonListe_);
    // While a load runs the button gets an empty action, so pressing it cannot ask for a second
    // one.
    yenile_->setEylem(d.yukleniyor ? std::function<void()>() : [this] { tazele(); });
    // Comes before ciz, which writes the counts into the tiles made here.
    if (yeniTurler)
        kutulariKur();
    ciz();
}

// Needs sonListe_ to be set. Tiles and selector options are made in the order of turler, and ciz
// relies on that order to match tile i with kind i.
void BagliCihazlarEkrani::kutulariKur() {
    qDeleteAll(kutular_);
    kutular_.clear();
    QList<DpxSecenek<QString>> secenekler{{QString(), QStringLiteral("Tüm türler")}};
    for (const auto &[kod, ad] : sonListe_->turler) {
        // The click can come long after this loop, when sonListe_ has been replaced, so the tile's
        // action holds its own copy of the kind.
        const QString k = kod;
        auto *kutu =
            new DpxKpi({.simge = turIkonu(kod), .ton = cihazTonu(kod), .baslik = ad, .dokun = [this, k] {
                            kutuTikla(k);
                        }});
        kutu->setObjectName(QStringLiteral("bc-kutu-") + kod);
        kutular_ << kutu;
        secenekler.append({kod, ad});
    }
    static_cast<CihazKutuSirasi *>(kutuSirasi_)->kutulariAyarla(kutular_);
    kutuSirasi_->show();
    static_cast<DpxSecici<QString> *>(turSecici_)->setOgeler(secenekler);
    // The options were just replaced, so the filter in force is put back into the selector.
    static_cast<DpxSecici<QString> *>(turSecici_)->setDeger(tur_);
}

// Both filters must match, and the provider's order is kept. Before the first load the result is
// empty.
QList<AyCihaz> BagliCihazlarEkrani::gosterilenler() const {
    QList<AyCihaz> l;
    if (sonListe_)
        for (const AyCihaz &c : sonListe_->baglantilar)
            if ((tur_.isEmpty() || c.tur == tur_) && c.eslesir(arama_))
                l.append(c);
    return l;
}

void BagliCihazlarEkrani::ciz() {
    const SaglayiciDurumu<AyCihazListesi> &d = izleme_.durum();
    const QColor mavi = DpxRenk(DpxRenk::mavi).koyu();
    DpxListeKarti::Gorunum g;
    g.tekrar = [this] {
        tazele();
    };
    // Nothing has ever been loaded: the card shows the first read's progress or failure, and the
    // code below may count on a list.
    if (!sonListe_) {
        ayIlkOkumaGoster(kart_, kCihazlar, QStringLiteral("Bağlantılar"), d.yukleniyor, d.hata,
                         [this] { tazele(); });
        return;
    }
    for (int i = 0; i < kutular_.size() && i < sonListe_->turler.size(); ++i) {
        const QString &kod = sonListe_->turler.at(i).first;
        // The counts come with the list itself, so neither the search nor the kind filter changes
        // them; a kind without a count shows 0.
        kutular_[i]->degerAyarla(QString::number(sonListe_->aktifSayilar.value(kod, 0)),
                                 QStringLiteral("aktif"));
        // The tile of the kind the table is filtered to stands out, as the selector says it too.
        kutular_[i]->seciliAyarla(kod == tur_);
    }
    // The note appears only once loading has stopped, so a retry hides the old failure while it
    // runs.
    if (!d.yukleniyor && d.hata)
        g.yenilemeHatasi = QStringLiteral("Güncel liste alınamadı: ") + AyarHata::den(d.hata).message();
    const QList<AyCihaz> gosterilen = gosterilenler();
    const int toplam = int(sonListe_->baglantilar.size());
    // A search of blanks alone does not count as filtering. With 3 of 12 rows shown the header
    // says "3 / 12 kayıt", without a filter "12 kayıt".
    const bool suzuluyor = !tur_.isEmpty() || !arama_.trimmed().isEmpty();
    kart_->baslikAyarla(kCihazlar, mavi, QStringLiteral("Bağlantılar"),
                        suzuluyor ? QStringLiteral("%1 / %2 kayıt").arg(gosterilen.size()).arg(toplam)
                                  : QStringLiteral("%1 kayıt").arg(toplam));
    if (gosterilen.isEmpty()) {
        g.hal = DpxListeKarti::Hal::bos;
        // toplam tells the two empty cases apart: rows exist but the filters hide them, or there
        // are no connections at all.
        g.bos = {.simge = kCihazlar,
                 .baslik = toplam > 0 ? QStringLiteral("Süzgece uyan bağlantı yok.")
                                      : QStringLiteral("Henüz bağlı cihaz yok.")};
        g.bosAdi = QStringLiteral("cihaz-bos");
        kart_->ayarla(std::move(g));
        return;
    }
    g.hal = DpxListeKarti::Hal::liste;
    kart_->ayarla(std::move(g));
    // "Now" once per drawing; the table is drawn again on every change, not on a timer.
    const QDateTime simdi = saat_();
    const QColor gri(Tema::Palet::gri500);
    QList<DpxSatir> satirlar;
    QList<double> opakliklar;
    for (const AyCihaz &c : gosterilen) {
        const DpxRenk ton = cihazTonu(c.tur);
        DpxHucreSatiri tur{DpxParca::simge(cihazIkonu(c, true), ton.koyu(), 12),
                           DpxParca::metin(turEtiketi(c, *sonListe_))};
        QList<DpxHucreSatiri> cihaz{
            {DpxParca::metin(c.cihaz.isEmpty() ? QStringLiteral("—") : c.cihaz, {.agirlik = QFont::Bold})}};
        if (!c.detay.isEmpty())
            cihaz << DpxHucreSatiri{DpxParca::metin(c.detay, {.boyut = 11, .renk = gri})};
        QList<DpxHucreSatiri> kisi{
            {DpxParca::metin(c.kullanici.isEmpty() ? QStringLiteral("—") : c.kullanici)}};
        if (!c.eposta.isEmpty())
            kisi << DpxHucreSatiri{DpxParca::metin(c.eposta, {.boyut = 11, .renk = gri})};
        QList<DpxHucreSatiri> son{{DpxParca::metin(crTarihSaat(c.sonGorulme), {.boyut = 11.5})}};
        if (c.simdiAktif(simdi))
            son << DpxHucreSatiri{DpxParca::pill(pil(QStringLiteral("Şimdi aktif"), DpxRenk::yesil))};
        // Every status other than these two, an unknown one included, is shown as cut off.
        const DpxPill::Veri durum = c.durum == u"aktif" ? pil(QStringLiteral("Aktif"), DpxRenk::yesil)
                                    : c.durum == u"suresi_doldu"
                                        ? pil(QStringLiteral("Süresi doldu"), DpxRenk::amber)
                                        : pil(QStringLiteral("Kesildi"), DpxRenk::gri);
        DpxHucreSatiri eylemSatiri;
        switch (eylem(c, mesguller_->mesgul(c.anahtar()))) {
        case AyCihazEylemi::buCihaz: {
            DpxParca p = DpxParca::pill(pil(QStringLiteral("Bu cihaz"), DpxRenk::mavi));
            // std::get would throw on another kind of content; p was built as a pill just above,
            // so it holds one.
            std::get<DpxParca::Pill>(p.icerik).ipucu =
                QStringLiteral("Bu oturumun cihazı; bağlantıyı kesmek için çıkış yapın.");
            eylemSatiri << p;
            break;
        }
        case AyCihazEylemi::mesgul:
            eylemSatiri << ayDonenDaire();
            break;
        case AyCihazEylemi::kes: {
            // The button outlives this loop and the local list c refers into, so it keeps only the
            // key, and kes looks the connection up again when pressed.
            const QString anahtar = c.anahtar();
            eylemSatiri << DpxParca::dugme({.etiket = QStringLiteral("Kes"),
                                            .eylem = [this, anahtar] { kes(anahtar); },
                                            .ipucu = QStringLiteral("Bağlantıyı kes"),
                                            .renk = DpxRenk(DpxRenk::kirmizi).koyu(),
                                            .ic = QMargins(10, 5, 10, 5)});
            break;
        }
        case AyCihazEylemi::yok:
            eylemSatiri << DpxParca::metin(QStringLiteral("—"), {.renk = gri});
            break;
        }
        satirlar.append({DpxHucre::satirlar({tur}), DpxHucre::satirlar(cihaz), DpxHucre::satirlar(kisi),
                         DpxHucre::satirlar(son),
                         DpxHucre::metin(c.sonIp.isEmpty() ? QStringLiteral("—") : c.sonIp, {.mono = true}),
                         DpxHucre::pill(durum), DpxHucre::satirlar({eylemSatiri})});
        // One opacity per row, in step with satirlar; connections that are not active are dimmed.
        opakliklar << (c.durum == u"aktif" ? 1.0 : 0.72);
    }
    kart_->tablo()->satirlariAyarla(std::move(satirlar), std::nullopt, std::move(opakliklar));
    liste_->yerlesimiTamamla();
}

void BagliCihazlarEkrani::aramaAyarla(const QString &metin) {
    arama_ = metin;
    // When the search timer calls, the field already holds this text and is not written to; a call
    // from elsewhere brings the field in line.
    if (ara_ && ara_->metin() != metin)
        ara_->setMetin(metin);
    if (kart_)
        ciz();
}

// With tur_ at "yazici", a click on that tile passes the empty string and shows all kinds; a click
// on another tile switches straight to it.
void BagliCihazlarEkrani::kutuTikla(const QString &tur) {
    turSec(tur_ == tur ? QString() : tur);
}

// Tiles and selector both end here, so the selector's value and the tiles' highlight follow the
// same tur_.
void BagliCihazlarEkrani::turSec(const QString &tur) {
    tur_ = tur;
    if (turSecici_)
        static_cast<DpxSecici<QString> *>(turSecici_)->setDeger(tur);
    if (kart_)
        ciz();
}

// Only asks for a reload; the answer reaches the page through izleyiciDegisti.
void BagliCihazlarEkrani::tazele() {
    if (yetkili_)
        ayCihazlarProvider(oturum_).yenile();
}

const QSet<QString> &BagliCihazlarEkrani::mesgul() const {
    return mesguller_->anahtarlar();
}

namespace {

// Turns any exception into a text in the reply, so the row action receives a value either way.
// sonuc becomes kaydedildi only after the awaited call has returned without throwing.
QCoro::Task<SatirYaniti> cihazKesGonder(AyarlarIstemci *istemci, QString tur, qint64 id) {
    SatirYaniti y;
    try {
        QCoro::Task<QString> gorev = istemci->cihazKes(tur, id);
        y.mesaj = co_await std::move(gorev);
        y.sonuc = SatirSonucu::kaydedildi;
    } catch (...) {
        y.hata = AyarHata::den(std::current_exception()).message();
    }
    co_return y;
}

// A refused cut-off is a toast like its success: the row stays as it was and nothing waits.
QCoro::Task<> cihazKesHatasi(QPointer<QWidget> baglam, QString baslik, QString metin) {
    // The page may have closed while the request ran; the QPointer is then null and no toast is
    // shown.
    if (baglam)
        dpxBildirim(baglam, baslik, {.alt = metin, .hata = true});
    co_return;
}

} // namespace

// anahtar may refer to a string owned by the pressed button, which a redraw can destroy, so every
// use of it has to stay before the co_await. A second call for a busy row returns at once.
QCoro::Task<> BagliCihazlarEkrani::kes(const QString &anahtar) {
    if (!sonListe_ || mesguller_->mesgul(anahtar))
        co_return;
    // A copy, not a pointer into sonListe_: a reload can replace the list while the question is
    // open.
    std::optional<AyCihaz> cihaz;
    for (const AyCihaz &c : sonListe_->baglantilar)
        if (c.anahtar() == anahtar)
            cihaz = c;
    // The button may come from an older drawing, so the rule is checked again on the current
    // record. Busy is passed as false because it was tested above.
    if (!cihaz || eylem(*cihaz, false) != AyCihazEylemi::kes)
        co_return;
    // Empty parts are left out, so a desktop named KASA-1 without a user reads "Masaüstü ·
    // KASA-1". The text serves both the question and the toast.
    QStringList parcalar{turEtiketi(*cihaz, *sonListe_)};
    if (!cihaz->cihaz.isEmpty())
        parcalar << cihaz->cihaz;
    if (!cihaz->kullanici.isEmpty())
        parcalar << cihaz->kullanici;
    const QString aciklama = parcalar.join(QStringLiteral(" · "));
    // None of the lambdas below captures this: the page may close during the wait, so they hold
    // guarded pointers, copies, or pointers obtained from the session container, which has to
    // outlive the action.
    const QPointer<BagliCihazlarEkrani> bekci(this);
    const QPointer<QWidget> baglam(this);
    const KullaniciOnayi onay = onay_;
    const DpxOnayAyari soru{.metin = aciklama, .maddeler = kesmeMaddeleri(*cihaz), .tehlike = true};
    AyarlarIstemci *istemci = &ayarlarIstemciProvider(oturum_);
    Kapsayici *oturum = &oturum_;
    const QString tur = cihaz->tur;
    const qint64 id = cihaz->id;
    SatirEylemiAyari ayar{
        .anahtar = anahtar,
        .mesguller = mesguller_,
        .sor =
            [bekci, onay, soru] {
                return onay(bekci, QStringLiteral("Bağlantı kesilsin mi?"), QStringLiteral("Bağlantıyı kes"),
                            soru);
            },
        .gonder = [istemci, tur, id] { return cihazKesGonder(istemci, tur, id); },
        .hataBasligi = QStringLiteral("Bağlantı kesilemedi"),
        .bildirimAlti = aciklama,
        .hataGoster = [baglam](QString baslik,
                               QString metin) { return cihazKesHatasi(baglam, baslik, metin); },
        .tazele =
            [oturum] {
                ayCihazlarProvider(*oturum).yenile();
            }};
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
}

} // namespace tarvix
