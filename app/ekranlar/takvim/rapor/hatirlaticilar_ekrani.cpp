/*
 * Shows the reminder report as a filtered, paged table and opens the event behind a row. A change
 * of a filter or of the page size becomes a new query on liste_; the list's degisti signal then
 * runs ciz(), which writes the query back into the controls and hands the last page to the card.
 * The controls therefore follow the query and hold no state that the drawing relies on. A row
 * click and the row's chevron both end in _etkinligiAc, where aciliyor_ lets one event window open
 * at a time.
 */
#include "app/ekranlar/takvim/rapor/hatirlaticilar_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_sorgusu.h"
#include "app/ekranlar/ortak/metin_tablosu.h"
#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/rapor/tk_csv_dugmesi.h"
#include "app/ekranlar/takvim/rapor/tk_hucreler.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_parcalari.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QString etkinlikDurumAdi(const QString &d) {
    return tablodakiMetin(d,
                          {{u"completed", u"Tamamlandı"},
                           {u"cancelled", u"İptal"},
                           {u"draft", u"Taslak"},
                           {u"active", u"Aktif"}},
                          d);
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const QList<std::pair<QString, QString>> &kanallar() {
    static const QList<std::pair<QString, QString>> k{{QStringLiteral("panel"), QStringLiteral("Panel")},
                                                      {QStringLiteral("email"), QStringLiteral("E-posta")}};
    return k;
}

} // namespace

// Types whose listede is unset are skipped; the rest keep the order of tkTurler().
QList<std::pair<QString, QString>> tkSuzgecTurleri() {
    QList<std::pair<QString, QString>> l;
    for (const TkTur &t : tkTurler())
        if (t.listede)
            l.append({t.anahtar, t.ad});
    return l;
}

// These twelve columns pair by position with the cells _satir returns, so a column added or moved
// here needs the same change there. The untitled last one holds the chevron, which ciz() reaches
// as the row's last cell.
QList<DpxSutun> HatirlaticilarEkrani::sutunlar() {
    return {DpxSutun::sabit(QStringLiteral("#"), 58),
            DpxSutun::esnek(QStringLiteral("Etkinlik Adı"), 30),
            DpxSutun::sabit(QStringLiteral("Tür"), 150),
            DpxSutun::sabit(QStringLiteral("Kanal"), 92),
            DpxSutun::sabit(QStringLiteral("Hatırlatma"), 118),
            DpxSutun::esnek(QStringLiteral("Oluşturan"), 14),
            DpxSutun::sabit(QStringLiteral("Etkinlik Tarihi"), 118),
            DpxSutun::sabit(QStringLiteral("Bildirim"), 70, true),
            DpxSutun::sabit(QStringLiteral("Erteleme"), 76, true),
            DpxSutun::sabit(QStringLiteral("Durum"), 84),
            DpxSutun::esnek(QStringLiteral("Bağlantı"), 12),
            DpxSutun::sabit(QString(), 30)};
}

DpxSatir HatirlaticilarEkrani::_satir(const TkHatirlaticiSatiri &s) {
    const QColor gri = QColor::fromRgba(gri500);
    const QString baslik =
        s.etkinlikBasligi().isEmpty() ? QStringLiteral("(Başlıksız etkinlik)") : s.etkinlikBasligi();
    // The first line of the name cell: the colour dot, the title and, for a private event only,
    // the lock pill.
    DpxHucreSatiri ust{tkRenkNoktasi(s.renk()), DpxParca::metin(baslik, {.agirlik = QFont::DemiBold})};
    if (s.gorunurluk() == u"private") {
        DpxParca kilit = DpxParca::pill({.metin = QStringLiteral("Özel"),
                                         .arka = QColor::fromRgba(gri100),
                                         .yazi = gri,
                                         .ikon = Ikon{0xf023}});
        // std::get throws unless the piece holds a Pill, which is certain here because pill() has
        // just made it.
        std::get<DpxParca::Pill>(kilit.icerik).ipucu = QStringLiteral("Özel etkinlik (yalnız sahibi görür)");
        ust.append(std::move(kilit));
    }
    QList<DpxHucreSatiri> ad{ust};
    // Only a status other than "active" gets a second line, so the usual row stays one line high
    // in this cell.
    if (s.etkinlikDurumu() != u"active")
        ad.append({DpxParca::metin(etkinlikDurumAdi(s.etkinlikDurumu()), {.boyut = 11, .renk = gri})});

    QList<DpxHucreSatiri> tarih{{DpxParca::metin(tkTarih(s.baslangicTarihi()))}};
    // An event without a start time shows its date alone, with no blank second line.
    if (!s.baslangicSaati().isEmpty())
        tarih.append({DpxParca::metin(s.baslangicSaati(), {.boyut = 11, .renk = gri})});

    // No snoozes give a plain grey "0"; from 1 up the count stands in an amber pill.
    const DpxHucre erteleme = s.ertelemeSayisi() < 1
                                  ? DpxHucre::metin(QStringLiteral("0"), {.renk = QColor::fromRgba(gri400)})
                                  : DpxHucre::parca(tkAmberPil(QString::number(s.ertelemeSayisi())));
    const DpxHucre durum =
        s.aktif() ? DpxHucre::pill({.metin = QStringLiteral("Aktif"),
                                    .arka = QColor::fromRgba(yesil100),
                                    .yazi = QColor::fromRgba(yesil700)})
                  : DpxHucre::pill(
                        {.metin = QStringLiteral("Pasif"), .arka = QColor::fromRgba(gri100), .yazi = gri});
    const QString ref = s.refMetni();
    // In the order of sutunlar(). The chevron has an empty action here, since this static function
    // knows no screen; ciz() swaps in one that opens the event. A row without an event gets an
    // empty cell, which keeps the cell count at twelve.
    return {DpxHucre::metin(QString::number(s.id()), {.boyut = 11.5, .renk = gri}),
            DpxHucre::satirlar(std::move(ad)),
            DpxHucre::pill(tkTurPili(s.tur())),
            DpxHucre::pill(tkKanalPili(s.kanal())),
            s.dakikaEtiketi(),
            s.olusturanAdi().isEmpty() ? tkGriTire() : DpxHucre(s.olusturanAdi()),
            DpxHucre::satirlar(std::move(tarih)),
            DpxHucre::metin(QString::number(s.bildirimSayisi()), {.agirlik = QFont::DemiBold}),
            erteleme,
            durum,
            ref.isEmpty() ? DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(gri200)})
                          : DpxHucre(ref),
            s.etkinlikId() > 0 ? tkDetayHucresi(QStringLiteral("Etkinlik detayı"), {}) : DpxHucre()};
}

HatirlaticilarEkrani::HatirlaticilarEkrani(Kapsayici &oturum, QWidget *ust)
    : TkRaporEkrani(oturum, QStringLiteral("HatirlaticilarEkrani"), ust),
      liste_(new TkHatirlaticiListesi(oturum.al<TkHatirlaticiRaporu>(), TkHatirlaticiSorgusu{}, this)) {
    sayfadaKal(*liste_);
    // Both callbacks read the query when they run, so an export uses the filters of that moment
    // and not those at construction. This call also creates csv_, which the first ciz() needs.
    basligiKur(
        QStringLiteral("hatirlaticilar"), QStringLiteral("reminders"), QStringLiteral("hatirlaticilar"),
        [this] { return _harita(_sorgu()); }, [this] { _tazele(); });

    // A new page size takes the same way as a filter change, through _suz.
    baslik_ = new TkRaporBasligi(Ikon{0xf0f3}, Tema::hatirlatmaVurgusu, QStringLiteral("Hatırlatıcılar"),
                                 QStringLiteral("Etkinliklere bağlı hatırlatma tanımları"),
                                 [this](int b) { _suz({.boyut = b}); });
    bas_ = new TkTarihSecici(QStringLiteral("Başlangıç"), 150,
                             [this](std::optional<QDate> g) { _suz({.bas = g}); });
    bit_ =
        new TkTarihSecici(QStringLiteral("Bitiş"), 150, [this](std::optional<QDate> g) { _suz({.bit = g}); });
    kanal_ = new TkSecimSuzgeci(
        QStringLiteral("Kanal"), QString(), kanallar(), [this](const QString &v) { _suz({.kanal = v}); },
        140);
    tur_ = new TkSecimSuzgeci(
        QStringLiteral("Etkinlik Türü"), QString(), tkSuzgecTurleri(),
        [this](const QString &v) { _suz({.tur = v}); }, 170);
    aktif_ = new TkSecimSuzgeci(
        QStringLiteral("Aktiflik"), QStringLiteral("1"),
        {{QStringLiteral("1"), QStringLiteral("Aktif")}, {QStringLiteral("0"), QStringLiteral("Pasif")}},
        [this](const QString &v) { _suz({.aktiflik = v}); }, 130);
    cubuk_ = new TkSuzgecCubugu({bas_, bit_, kanal_, tur_, aktif_}, [this] { _temizle(); });
    // kartKur lays out baslik_ and cubuk_, so both have to exist before this call.
    DpxListeKarti *kart = kartKur(sutunlar(), 1180, QStringLiteral("tk-hatirlatici-karti"));

    // The index is looked up in the page the list holds at the time of the click; with no page, or
    // an index outside it, the click does nothing.
    connect(kart->tablo(), &DpxTablo::satirTiklandi, this, [this](int i) {
        const auto &s = liste_->sonSayfa();
        if (s && i >= 0 && i < s->satirlar.size())
            _etkinligiAc(s->satirlar.at(i));
    });
    connect(liste_, &SayfaliListeTemeli::degisti, this, [this] { ciz(); });
    setFocusPolicy(Qt::StrongFocus);
    // The first drawing is made by hand, after all the controls exist; later ones come from
    // degisti.
    ciz();
}

const TkHatirlaticiSorgusu &HatirlaticilarEkrani::_sorgu() const {
    return liste_->sorgu();
}

// Takes a copy of the current query with only the given fields changed, so the other filters
// survive; the screen itself is redrawn through the list's signal.
void HatirlaticilarEkrani::_suz(const TkHatirlaticiSorgusu::Degisim &degisim) {
    liste_->filtrele(_sorgu().kopya(degisim));
}

void HatirlaticilarEkrani::_temizle() {
    // Starts from a default query and carries over only the page size: at 50 rows a page, clearing
    // resets the filters and still shows 50.
    liste_->filtrele(TkHatirlaticiSorgusu{.boyut = _sorgu().boyut});
}

void HatirlaticilarEkrani::_tazele() {
    liste_->tazele();
}

// Tests the flag that ac() raises. A QCoro task starts running at once, so aciliyor_ is already up
// when this returns, and a second click finds it set.
void HatirlaticilarEkrani::_etkinligiAc(const TkHatirlaticiSatiri &satir) {
    if (aciliyor_ || satir.etkinlikId() <= 0)
        return;
    ac(satir.etkinlikId());
}

// The id is taken by value because the coroutine outlives the call that started it. The guard
// lives in the coroutine's frame, so the flag falls when the window's task ends, by an exception
// too.
QCoro::Task<> HatirlaticilarEkrani::ac(qint64 etkinlikId) {
    const AcikTut acik(this);
    co_await etkinlikDetayPenceresi(this, oturum_, etkinlikId);
}

// The controls are set before the card, so they match the query even when the function returns
// early and leaves the card as it was.
void HatirlaticilarEkrani::ciz() {
    const TkHatirlaticiSorgusu &q = _sorgu();
    tarihleriCiz(q.bas, q.bit);
    kanal_->degerAyarla(q.kanal);
    tur_->degerAyarla(q.tur);
    aktif_->degerAyarla(q.aktiflik);
    cubuk_->varsayilanDisiAyarla(q.varsayilanDisi());

    // A page past the last is about to be corrected: nothing in between, not even the empty state.
    std::optional<DpxListeKarti::Gorunum> g = sayfaGorunumu(
        *liste_,
        {.simge = Ikon{0xf0f3}, .metin = QStringLiteral("Bu süzgeçlere uyan hatırlatıcı bulunamadı.")},
        QStringLiteral("tk-hatirlatici-bos"));
    if (!g)
        return;
    kart()->ayarla(std::move(*g));
    // The other states of the card show no rows, so the row builder is set only for the list
    // state, the one in which the page is read.
    if (kart()->hal() != DpxListeKarti::Hal::liste)
        return;
    const std::optional<TkHatirlaticiSayfasi> &sayfa = liste_->sonSayfa();
    // The row builder keeps its own copy of the rows, because the list may replace its page while
    // the table still asks for rows of this one. QList shares its data, so the copy is cheap.
    const QList<TkHatirlaticiSatiri> satirlar = sayfa->satirlar;
    // A chevron's action can be called after the screen is gone; the QPointer is then null and the
    // click does nothing.
    QPointer<HatirlaticilarEkrani> ben(this);
    kart()->tablo()->satirKurucuAyarla(int(satirlar.size()), [satirlar, ben](int i) {
        DpxSatir s = _satir(satirlar.at(i));
        // The same test as in _satir: only a row with an event has a chevron to give an action to.
        // The action holds its own row, so it opens that event whatever page the list has moved
        // to.
        if (satirlar.at(i).etkinlikId() > 0)
            s.last() = tkDetayHucresi(QStringLiteral("Etkinlik detayı"), [ben, satir = satirlar.at(i)] {
                if (ben)
                    ben->_etkinligiAc(satir);
            });
        return s;
    });
    yerlesimiTamamla();
}

} // namespace tarvix
