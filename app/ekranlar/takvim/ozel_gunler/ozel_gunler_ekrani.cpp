/*
 * Shows the special days as a paged, filtered report, as a table or as cards. The filter controls
 * write to plain members, _sorgu() builds the query from these, and sorguyuKur() gives it to the
 * list, whose change signal leads to ciz(), the one place that brings controls, header and card in
 * line with the state. The list is made only once a country is known, from the user's choice or
 * from the calendar settings, so liste_ can be null and is tested before use. Settings and country
 * names arrive on their own and trigger the same path again.
 */
#include "app/ekranlar/takvim/ozel_gunler/ozel_gunler_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_sorgusu.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/ozel_gunler/ozel_gun_karti.h"
#include "app/ekranlar/takvim/rapor/tk_csv_dugmesi.h"
#include "app/ekranlar/takvim/rapor/tk_hucreler.h"
#include "app/ekranlar/takvim/rapor/tk_rapor.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_parcalari.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// The query is taken by value, so it lives in the coroutine's frame across the wait. The session
// is only pointed to and must outlive the read.
QCoro::Task<TkOzelGunSayfasi> ozelGunleriOku(Kapsayici *oturum, TkOzelGunSorgusu s) {
    TakvimIstemci::Suzgec harita = s.harita();
    co_return co_await takvimIstemciProvider(*oturum).ozelGunRaporu(std::move(harita));
}

QCoro::Task<QList<TkUlke>> ulkeleriOku(Kapsayici *oturum) {
    co_return co_await takvimIstemciProvider(*oturum).ulkeler();
}

// kartlarAyarla() casts gorunum_ to this type without a check, so the switch stored there has to
// be one.
class GorunumSecimi : public DpxMiniSecim<int> {
public:
    using DpxMiniSecim<int>::DpxMiniSecim;
};

} // namespace

// Fields not named in d keep their value, except the page, which goes back to 1: page 4 of one
// filter means nothing under another. A caller that wants to stay on a page has to name it.
TkOzelGunSorgusu TkOzelGunSorgusu::kopya(const Degisim &d) const {
    TkOzelGunSorgusu s = *this;
    s.yil = d.yil.value_or(yil);
    s.ulke = d.ulke.value_or(ulke);
    s.tur = d.tur.value_or(tur);
    s.kaynak = d.kaynak.value_or(kaynak);
    s.q = d.q.value_or(q);
    s.boyut = d.boyut.value_or(boyut);
    s.sayfa = d.sayfa.value_or(1);
    return s;
}

// Empty filters are passed on as empty values; nothing is left out here.
TakvimIstemci::Suzgec TkOzelGunSorgusu::harita() const {
    return {{QStringLiteral("year"), yil},
            {QStringLiteral("holiday_type"), tur},
            {QStringLiteral("country_code"), ulke},
            {QStringLiteral("source"), kaynak},
            {QStringLiteral("q"), q},
            {QStringLiteral("page"), sayfa},
            {QStringLiteral("per_page"), boyut}};
}

// Covers the same seven fields harita() sends, the page included. ciz() also uses the hash in the
// name of a page of cards, so a new filter field has to be added here too.
size_t qHash(const TkOzelGunSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.yil, s.ulke, s.tur, s.kaynak, s.q, s.boyut, s.sayfa);
}

TkOzelGunRaporu::TkOzelGunRaporu(Kapsayici &oturum)
    : SaglayiciAilesi([o = &oturum](TkOzelGunSorgusu s) { return ozelGunleriOku(o, std::move(s)); },
                      &ModulAktarim::okumaTekrari) {}

// The key carries no meaning: there is one country list, and both watching and refreshing it use
// key 0. Another key would load a second copy that _tazele() does not refresh.
TkUlkeKaynagi::TkUlkeKaynagi(Kapsayici &oturum)
    : SaglayiciAilesi([o = &oturum](int) { return ulkeleriOku(o); }, &ModulAktarim::okumaTekrari) {}

// The order is tied to _satir(), which returns its seven cells in the same sequence; a column
// added or moved here must be added or moved there.
QList<DpxSutun> OzelGunlerEkrani::sutunlar() {
    return {
        DpxSutun::sabit(QStringLiteral("Tarih"), 150), DpxSutun::esnek(QStringLiteral("Tatil Adı"), 30),
        DpxSutun::sabit(QStringLiteral("Ülke"), 70),   DpxSutun::sabit(QStringLiteral("Tür"), 132),
        DpxSutun::sabit(QStringLiteral("Kaynak"), 90), DpxSutun::sabit(QStringLiteral("Yıllık Tekrar"), 104),
        DpxSutun::sabit(QStringLiteral("Durum"), 84)};
}

DpxSatir OzelGunlerEkrani::_satir(const TkOzelGun &g) const {
    const QColor gri = QColor::fromRgba(gri500);
    QList<DpxHucreSatiri> tarih;
    const std::optional<QDateTime> b = g.baslangic();
    // When the start cannot be read, the card's range text stands in: the raw date's text or "—".
    // The weekday and end lines are then left out.
    tarih.append({DpxParca::metin(b ? tkKisaTarihYil(b->date()) : OzelGunKarti::_aralik(g),
                                  {.agirlik = QFont::Bold})});
    if (b) {
        tarih.append({DpxParca::metin(tkOzelGunHaftaGunu(g), {.boyut = 10.5, .renk = gri})});
        if (g.cokGunlu() && g.bitis())
            tarih.append({DpxParca::metin(QStringLiteral("→ ") + tkKisaTarihYil(g.bitis()->date()),
                                          {.boyut = 10.5, .renk = gri})});
    }
    QList<DpxHucreSatiri> ad{{tkRenkNoktasi(tkOzelGunRengi(g), 11),
                              DpxParca::metin(g.baslik().isEmpty() ? QStringLiteral("—") : g.baslik(),
                                              {.agirlik = QFont::DemiBold})}};
    if (!g.ingilizce().trimmed().isEmpty())
        ad.append({DpxParca::metin(g.ingilizce(), {.boyut = 11, .renk = gri})});
    DpxParca ulke = DpxParca::pill({.metin = g.ulke().isEmpty() ? QStringLiteral("—") : g.ulke(),
                                    .arka = QColor::fromRgba(gri100),
                                    .yazi = QColor::fromRgba(gri600)});
    // An unknown code gives an empty tooltip. The names come from ulkeAdlari_, so rows built
    // before the country list arrives have none until ciz() builds them again.
    std::get<DpxParca::Pill>(ulke.icerik).ipucu = ulkeAdlari_.value(g.ulke());
    DpxHucre yillik = tkGriTire();
    if (g.yillikTekrar()) {
        DpxParca p = DpxParca::pill({.metin = QString(),
                                     .arka = QColor::fromRgba(yesil100),
                                     .yazi = QColor::fromRgba(yesil600),
                                     .ikon = Ikon{0xf00c}});
        std::get<DpxParca::Pill>(p.icerik).ipucu = QStringLiteral("Her yıl tekrarlanır");
        yillik = DpxHucre::parca(std::move(p));
    }
    return {DpxHucre::satirlar(std::move(tarih)),
            DpxHucre::satirlar(std::move(ad)),
            DpxHucre::parca(std::move(ulke)),
            DpxHucre::pill(tkTatilTurPili(g.tur())),
            DpxHucre::pill(tkKaynakPili(g.kaynak())),
            yillik,
            g.aktif()
                ? DpxHucre::pill({.metin = QStringLiteral("Aktif"),
                                  .arka = QColor::fromRgba(yesil100),
                                  .yazi = QColor::fromRgba(yesil700)})
                : DpxHucre::pill(
                      {.metin = QStringLiteral("Pasif"), .arka = QColor::fromRgba(gri100), .yazi = gri})};
}

// The header, filters and card must all exist before sorguyuKur() runs at the end, as it goes
// straight into ciz(), which uses them without a null test. The signals are connected before that
// call as well.
OzelGunlerEkrani::OzelGunlerEkrani(Kapsayici &oturum, QWidget *ust, QDate bugun)
    : DpxListeEkrani(ust), oturum_(oturum), bugun_(bugun),
      ayarlar_(takvimAyarProvider(oturum).izle(tkFirmaNo(oturum))),
      ulkeler_(oturum.al<TkUlkeKaynagi>().izle(0)), yil_(QString::number(bugun.year())) {
    setObjectName(QStringLiteral("OzelGunlerEkrani"));

    // The query is asked for when the callback runs, not now, so an export follows the filters of
    // that moment. Without a query it gets an empty filter set.
    csv_ = new TkCsvDugmesi(oturum, QStringLiteral("holidays"), QStringLiteral("ozel_gunler"), [this] {
        const std::optional<TkOzelGunSorgusu> q = _sorgu();
        return q ? _harita(*q) : TakvimIstemci::Suzgec{};
    });
    auto *yenile = new DpxDugme(
        {.simge = Ikon{0xf2f1}, .eylem = [this] { _tazele(); }, .ipucu = QStringLiteral("Yenile (F5)")});
    yenile->setObjectName(QStringLiteral("tk-yenile"));
    baslikKoy(new TakvimBaslik(oturum, QStringLiteral("ozel"), {csv_, yenile}));

    auto *kart = new DpxListeKarti(sutunlar(), 860);
    kart->setObjectName(QStringLiteral("tk-ozel-gun-karti"));
    auto *ustu = new QWidget;
    auto *ud = dpxDikeyDuzen(ustu, 0);
    baslik_ = new TkRaporBasligi(
        Ikon{0xf005}, kirmizi500, QStringLiteral("Özel Günler & Resmî Tatiller"),
        QStringLiteral("Global ve şirkete özel gün tanımları"), [this](int b) { _suz({.boyut = b}); }, ustu);
    gorunum_ = new GorunumSecimi(0, {{0, QStringLiteral("Tablo")}, {1, QStringLiteral("Kart")}},
                                 [this](const int &v) { kartlarAyarla(v == 1); });
    gorunum_->setObjectName(QStringLiteral("tk-gorunum"));
    baslik_->ekleriKoy({gorunum_});
    ud->addWidget(baslik_);
    TkSecimSuzgeci::Secenekler yillar;
    // Newest first, two years to either side: for 2025 the list runs from 2027 down to 2023.
    for (int y = bugun.year() + 2; y >= bugun.year() - 2; --y)
        yillar.append({QString::number(y), QString::number(y)});
    yilSecimi_ = new TkSecimSuzgeci(
        QStringLiteral("Yıl"), yil_, yillar, [this](const QString &v) { _suz({.yil = v}); }, 110);
    // Starts without options; ulkeleriGuncelle() fills them in and selects the query's country.
    ulke_ = new TkSecimSuzgeci(
        QStringLiteral("Ülke"), QString(), {}, [this](const QString &v) { _suz({.ulke = v}); }, 190);
    TkSecimSuzgeci::Secenekler turler;
    // The codes are the values that go into the query; the labels come from tkTatilTurAdi, which
    // keeps them separate from what is sent.
    for (const char *t : {"national", "religious", "custom", "workday"})
        turler.append({QString::fromLatin1(t), tkTatilTurAdi(QString::fromLatin1(t))});
    tur_ = new TkSecimSuzgeci(
        QStringLiteral("Tür"), QString(), turler, [this](const QString &v) { _suz({.tur = v}); }, 150);
    kaynak_ = new TkSecimSuzgeci(
        QStringLiteral("Kaynak"), QString(),
        {{QStringLiteral("api_cache"), QStringLiteral("API (Otomatik)")},
         {QStringLiteral("manual"), QStringLiteral("Manuel")}},
        [this](const QString &v) { _suz({.kaynak = v}); }, 150);
    aramaKutusu_ =
        new TkAramaKutusu(QStringLiteral("Tatil adı…"), [this](const QString &m) { aramaAyarla(m); });
    cubuk_ = new TkSuzgecCubugu(
        {yilSecimi_, ulke_, tur_, kaynak_, aramaKutusu_}, [this] { _temizle(); }, ustu);
    ud->addWidget(cubuk_);
    kart->ustKoy(ustu);
    kartKoy(kart);
    tazelemeAyarla([this] { _tazele(); });

    // New settings can change the default country and with it the query, so the query is rebuilt.
    // New country names change only labels and tooltips, so filling the options and drawing again
    // is enough.
    connect(&ayarlar_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { sorguyuKur(); });
    connect(&ulkeler_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        ulkeleriGuncelle();
        ciz();
    });
    setFocusPolicy(Qt::StrongFocus);
    ulkeleriGuncelle();
    sorguyuKur();
}

OzelGunlerEkrani::~OzelGunlerEkrani() = default;

// A loaded value wins, even beside an error. If the settings failed with no value, the country of
// a default TkGorunum is used, so the screen still gets a query. nullopt means that neither has
// arrived yet.
std::optional<QString> OzelGunlerEkrani::_varsayilanUlke() const {
    const auto &d = ayarlar_.durum();
    if (d.deger)
        return d.deger->tatilUlkesi();
    if (d.hata)
        return TkGorunum().tatilUlkesi();
    return std::nullopt;
}

// An empty country that was chosen is still a choice; only an unset secilenUlke_ falls back to the
// default. Once the list exists its own page counts, and sayfa_ serves just the first query.
std::optional<TkOzelGunSorgusu> OzelGunlerEkrani::_sorgu() const {
    const std::optional<QString> ulke = secilenUlke_ ? secilenUlke_ : _varsayilanUlke();
    if (!ulke)
        return std::nullopt;
    return TkOzelGunSorgusu{.yil = yil_,
                            .ulke = *ulke,
                            .tur = turDegeri_,
                            .kaynak = kaynakDegeri_,
                            .q = arama_,
                            .boyut = boyut_,
                            .sayfa = liste_ ? liste_->sorgu().sayfa : sayfa_};
}

// Any chosen country counts as a departure, even one equal to the default. The page and the page
// size do not count.
bool OzelGunlerEkrani::_varsayilanDisi() const {
    return yil_ != QString::number(bugun_.year()) || !turDegeri_.isEmpty() || !kaynakDegeri_.isEmpty() ||
           !arama_.isEmpty() || secilenUlke_.has_value();
}

void OzelGunlerEkrani::_suz(const TkOzelGunSorgusu::Degisim &d) {
    if (d.yil)
        yil_ = *d.yil;
    if (d.ulke)
        secilenUlke_ = *d.ulke;
    if (d.tur)
        turDegeri_ = *d.tur;
    if (d.kaynak)
        kaynakDegeri_ = *d.kaynak;
    if (d.q)
        arama_ = *d.q;
    if (d.boyut)
        boyut_ = *d.boyut;
    sayfa_ = d.sayfa.value_or(1);
    // The list must be on the new page before sorguyuKur(), because _sorgu() reads the page from
    // the list. Without this step, a new type picked on page 4 would ask for page 4 of the new
    // results.
    if (liste_)
        liste_->filtrele(liste_->sorgu().kopya({.sayfa = sayfa_}));
    sorguyuKur();
}

// Puts back the state _varsayilanDisi() calls default and keeps the page size. Resetting
// secilenUlke_, rather than emptying it, is what lets the settings' country apply again.
void OzelGunlerEkrani::_temizle() {
    aramaKutusu_->temizle();
    yil_ = QString::number(QDate::currentDate().year());
    if (bugun_.isValid())
        yil_ = QString::number(bugun_.year());
    turDegeri_.clear();
    kaynakDegeri_.clear();
    arama_.clear();
    secilenUlke_.reset();
    sayfa_ = 1;
    if (liste_)
        liste_->filtrele(liste_->sorgu().kopya({.sayfa = 1}));
    sorguyuKur();
}

void OzelGunlerEkrani::_tazele() {
    // The countries are read again even while there is no list yet.
    oturum_.al<TkUlkeKaynagi>().yenile(0);
    if (liste_)
        liste_->tazele();
}

void OzelGunlerEkrani::aramaAyarla(const QString &metin) {
    const QString m = metin.trimmed().left(kAramaUzunlugu);
    // Compared after trimming and cutting, so typing a blank at the end neither starts a new query
    // nor throws the reader back to page 1.
    if (m != arama_)
        _suz({.q = m});
}

void OzelGunlerEkrani::kartlarAyarla(bool kartlar) {
    // Nothing is drawn again for the view already shown, and the call ends here if setting the
    // switch below reports the same value back.
    if (kartlar_ == kartlar)
        return;
    kartlar_ = kartlar;
    static_cast<GorunumSecimi *>(gorunum_)->setDeger(kartlar ? 1 : 0);
    ciz();
}

// While the country is unknown no list is made, so nothing is asked for with a wrong country. The
// first query creates the list and connects it once; later ones only move the existing list to the
// new filter.
void OzelGunlerEkrani::sorguyuKur() {
    const std::optional<TkOzelGunSorgusu> q = _sorgu();
    if (q) {
        if (!liste_) {
            liste_ = std::make_unique<TkOzelGunListesi>(oturum_.al<TkOzelGunRaporu>(), *q);
            sayfadaKal(*liste_);
            connect(liste_.get(), &SayfaliListeTemeli::degisti, this, [this] { ciz(); });
        } else {
            liste_->filtrele(*q);
        }
    }
    ulkeleriGuncelle();
    ciz();
}

void OzelGunlerEkrani::ulkeleriGuncelle() {
    const auto &d = ulkeler_.durum();
    ulkeAdlari_.clear();
    TkSecimSuzgeci::Secenekler l;
    if (d.deger)
        for (const TkUlke &u : *d.deger) {
            ulkeAdlari_.insert(u.kod, u.ad);
            l.append({u.kod, u.ad.isEmpty() ? u.kod : u.kod + QStringLiteral(" — ") + u.ad});
        }
    const std::optional<TkOzelGunSorgusu> q = _sorgu();
    // The query's country may be absent from the options, either because the list is still loading
    // or because it lacks that code. It is then offered by its bare code, so the selection has an
    // entry to show.
    if (q && !q->ulke.isEmpty() && !ulkeAdlari_.contains(q->ulke))
        l.append({q->ulke, q->ulke});
    ulke_->seceneklerAyarla(l, q ? q->ulke : QString());
}

// Can be called at any time and in any state: it reads the members and the list, and starts no
// query of its own.
void OzelGunlerEkrani::ciz() {
    const std::optional<TkOzelGunSorgusu> q = _sorgu();
    yilSecimi_->degerAyarla(yil_);
    tur_->degerAyarla(turDegeri_);
    kaynak_->degerAyarla(kaynakDegeri_);
    cubuk_->varsayilanDisiAyarla(_varsayilanDisi());
    const std::optional<TkOzelGunSayfasi> *sayfa = liste_ ? &liste_->sonSayfa() : nullptr;
    const bool sayfaVar = sayfa && sayfa->has_value();
    baslik_->ayarla(q && sayfaVar ? std::optional<qint64>((*sayfa)->toplam) : std::nullopt, boyut_);
    // An unknown total counts as having records, so the export is held back only without a query
    // or when the total is known to be 0.
    csv_->kayitVarAyarla(q.has_value() && (!sayfaVar || (*sayfa)->toplam > 0));
    if (!liste_) {
        kart()->ayarla({});
        return;
    }
    yenileniyorAyarla(liste_->yukleniyor() && sayfaVar);
    // Leaves the card as it was when tkSayfaTasti() reports the current page, so that page is
    // never drawn.
    if (liste_->guncel() && sayfaVar && tkSayfaTasti(**sayfa))
        return;
    DpxListeKarti::Gorunum g = listeGorunumu(
        *liste_,
        {.hataMetni = [](std::exception_ptr h) { return tkHataMetni(h); },
         .bos = {.simge = Ikon{0xf005}, .metin = QStringLiteral("Bu süzgeçlere uygun kayıt bulunamadı.")},
         .bosAdi = QStringLiteral("tk-ozel-gun-bos"),
         .etiketli = false});
    if (!g.yenilemeHatasi.isEmpty())
        g.yenilemeHatasi = tkYenilemeHatasi(liste_->yenilemeHatasi());
    if (g.sayfalama && sayfaVar)
        tkSayfalamaUygula(*g.sayfalama, liste_->sorgu().sayfa, boyut_, (*sayfa)->toplam);
    const QList<TkOzelGun> gunler = sayfaVar ? (*sayfa)->satirlar : QList<TkOzelGun>{};
    // Cards replace the table only when there are rows to list; the other states are left to the
    // card itself. g.hal has to be read here, before g is moved away below.
    const bool kartlar = kartlar_ && g.hal == DpxListeKarti::Hal::liste;
    // The cards stand in the table's place; the shape names the page, so a turn makes them anew.
    const QString sekil =
        kartlar ? QStringLiteral("kart:%1:%2").arg(liste_->sorgu().sayfa).arg(qHash(liste_->sorgu()))
                : QString();
    // The builders below can be called after this function has returned, so they hold their own
    // copy of the rows and a guarded pointer that turns null if the screen is destroyed.
    QPointer<OzelGunlerEkrani> ben(this);
    kart()->tabloUstuKoy(sekil, [kartlar, gunler, ben]() -> QWidget * {
        if (!kartlar || !ben)
            return nullptr;
        QList<QWidget *> l;
        for (const TkOzelGun &gun : gunler) {
            const QString ad = ben->ulkeAdlari_.value(gun.ulke());
            l.append(
                new OzelGunKarti(gun, ad.isEmpty() ? std::nullopt : std::optional<QString>(ad), ben->bugun_));
        }
        auto *yer = new QWidget;
        yer->setObjectName(QStringLiteral("tk-ozel-gun-kartlari"));
        auto *d = dpxDikeyDuzen(yer, -1, {16, 16, 16, 16});
        d->addWidget(new TkIzgara(240, l));
        return yer;
    });
    kart()->ayarla(std::move(g));
    kart()->tablo()->setVisible(!kartlar);
    if (kart()->hal() != DpxListeKarti::Hal::liste)
        return;
    // In card view the hidden table gets 0 rows, so no cells are built for it. Otherwise the index
    // runs over the copied page, which stays the same if the list moves on in the meantime.
    kart()->tablo()->satirKurucuAyarla(kartlar ? 0 : int(gunler.size()), [gunler, ben](int i) {
        return ben ? ben->_satir(gunler.at(i)) : DpxSatir{};
    });
    yerlesimiTamamla();
}

} // namespace tarvix
