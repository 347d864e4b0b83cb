/*
 * Shows the cheques and notes of one direction as a filtered, paged list and starts the work on a
 * record: new, edit, status step, delete and export. A change of the list or of the form options
 * leads to yenile(), which redraws tiles, tabs, chips and rows from the last page and the current
 * query. Input runs the other way: a filter makes a changed copy of the query for filtrele(), and
 * a row button or menu item sends a key string to eylem(). Chips and rows are compared with what
 * was last drawn, so a repeated signal does not rebuild them. Deletion is a coroutine of its own,
 * csSil(), which marks the row busy through a callback.
 */
#include "app/ekranlar/finans/cek_senet/cek_senet_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/cek_senet/cs_detay.h"
#include "app/ekranlar/finans/cek_senet/cs_durum.h"
#include "app/ekranlar/finans/cek_senet/cs_pencereleri.h"
#include "app/ekranlar/finans/cek_senet/cs_rozet.h"
#include "app/ekranlar/finans/cek_senet/cs_yazma.h"
#include "app/ekranlar/finans/fin_dosya.h"
#include "app/ekranlar/finans/fin_sorgu_ekrani.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/fin_satir_yazimi.h"
#include "app/ekranlar/finans/fin_liste_hatasi.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/finans/ortak/fin_menu_ogesi.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_suzgecleri.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Handed to engelCiz() as the text for a list the user may not see.
const QString kGorunmezMetni = QStringLiteral(
    "Çek ve senetleri görüntüleme yetkiniz yok. Yöneticinizden \"Nakit\" görüntüleme izni isteyin.");

// The fixed columns as narrow as their contents, so the table fits the room the shell leaves a
// 1100 px window (kEnAzGenislik) and the row's "Durum", view and menu buttons stay in view.
QList<DpxSutun> sutunlar() {
    // The order here is the order in which satirlariCiz() appends its six cells, so a column added
    // or moved here needs the same change there. The fixed columns take 110 + 124 + 116 + 164 =
    // 514 px, which leaves 306 px of the 820 px minimum to the two flexible ones. The last column
    // has no title because it holds the buttons.
    return {DpxSutun::sabit(QStringLiteral("Vade"), 110),
            DpxSutun::esnek(QStringLiteral("Tür · No"), 3),
            DpxSutun::esnek(QStringLiteral("Cari / Keşideci"), 4),
            DpxSutun::sabit(QStringLiteral("Tutar"), 124, true),
            DpxSutun::sabit(QStringLiteral("Durum"), 116),
            DpxSutun::sabit(QString(), 164, true)};
}
constexpr qreal kEnAzGenislik = 820;

// The icon of a forward step in the row's status menu.
Ikon ikonOf(const QString &hedef) {
    if (hedef == u"bankada")
        return Ikon{0xf19c};
    if (hedef == u"tahsil" || hedef == u"odendi")
        return Ikon{0xf058};
    if (hedef == u"ciro")
        return Ikon{0xf14d};
    if (hedef == u"karsiliksiz")
        return Ikon{0xf05e};
    if (hedef == u"iptal")
        return Ikon{0xf00d};
    // Any other status gets the glyph of the "Portföyde" tile, so a code not listed above still
    // has an icon in the menu.
    return Ikon{0xf555};
}

// The due cell: overdue red with a warning, soon amber with a clock, else slate; the days line
// only for an open record whose days are known.
DpxHucre vadeHucresi(const CekSenet &k) {
    // Overdue wins over soon: a record with both flags is drawn red with the warning, in both
    // lines of the cell.
    const bool gecti = k.vadesiGecti;
    const bool yakin = k.vadesiYakin();
    const QRgb renk = gecti ? kirmizi600 : yakin ? amber600 : gri700;
    DpxHucreSatiri ilk;
    if (gecti || yakin)
        ilk << DpxParca::simge(Ikon{gecti ? char32_t(0xf071) : char32_t(0xf017)}, QColor::fromRgba(renk), 11);
    ilk << DpxParca::metin(crTarih(k.vadeTarihi), finHucreStili(renk, gecti ? QFont::Bold : QFont::DemiBold));
    QList<DpxHucreSatiri> satirlar{ilk};
    // The test asks whether a day count is present, not whether it is above zero, so a record due
    // today with 0 days left still gets its second line. It also guards the dereference below.
    if (k.acik() && k.gunKaldi)
        satirlar.append({DpxParca::metin(finKalanMetni(*k.gunKaldi), finHucreStili(gecti   ? kirmizi600
                                                                                   : yakin ? amber600
                                                                                           : gri400,
                                                                                   0, 11))});
    return DpxHucre::satirlar(satirlar);
}

} // namespace

CsListeDenetleyici::CsListeDenetleyici(Kapsayici &oturum, CsSorgusu sorgu, QObject *ust)
    : FinListeDenetleyici(csListeProvider(oturum), std::move(sorgu), ust) {}

// The list is built from this constructor's body and not from the base's, because overrides such
// as filtreleriKur() and yenile() can be reached only once the base part is complete. kutular_ has
// no initial value in the class, so it must be set before yenile() hands it on.
CekSenetEkrani::CekSenetEkrani(Kapsayici &oturum, CsSorgusu sorgu, qint64 acilacakId, QWidget *ust)
    : FinSorguEkrani(oturum, std::move(sorgu), QStringLiteral("CekSenetEkrani"), sutunlar(), kEnAzGenislik,
                     QStringLiteral("csKarti"), ust),
      secenek_(csSecenekProvider(oturum).izle(0)) {
    acilacak_ = acilacakId;
    kutular_ = ustYeri(QStringLiteral("kutular"));
    listeyiKur();
    // The status steps of a row depend on the form options, which can arrive after the list. Their
    // arrival redraws the screen so that the "Durum" buttons follow the table that came with them.
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, &CekSenetEkrani::yenile);
    yenile();
}

CekSenetEkrani::~CekSenetEkrani() = default;

void CekSenetEkrani::acilacakAc(qint64 id) {
    // The route named a record: its drawer.
    csDetayPaneli(this, oturum_, id);
}

FinYetki CekSenetEkrani::yetki() const {
    return listeYetkisi(*denetleyici_);
}

bool CekSenetEkrani::engelli() const {
    return listeEngelli(*denetleyici_);
}

// Finds a chip's number in two places: first the summary for the direction and status, then the
// total of the page itself. With "Tümü" chosen, no other filter and a total of 42, that chip
// carries 42; once the type filter is set to "cek" it has no source and carries none.
std::optional<qint64> CekSenetEkrani::adetOf(const QString &durum) const {
    const std::optional<CsListesi> &l = denetleyici_->sonSayfa();
    const CsSorgusu &s = sorgu();
    if (!durum.isEmpty() && l)
        if (const std::optional<qint64> n = l->ozet.sayi(s.yon, durum))
            return n;
    // The page total counts what the query matched, so it stands for this chip only if the chip is
    // the chosen one and type, dates and search are empty. While loading, the last page can still
    // belong to the query before, so its total is not used then.
    if (durum == s.durum && s.tur.isEmpty() && s.bas.isEmpty() && s.bit.isEmpty() && s.q.isEmpty() && l &&
        !denetleyici_->yukleniyor())
        return l->sayfa.toplam;
    return std::nullopt;
}

// Without the edit right the list is empty, which also removes the row's "Durum" button in
// satirlariCiz(). csIzinliGecisler() gets no table both before the options have come and when they
// came without one, and settles the steps from the record in those cases.
QStringList CekSenetEkrani::gecisler(const CekSenet &k) const {
    if (!yetki().edit)
        return {};
    const std::optional<CsFormSecenekleri> &s = secenek_.durum().deger;
    return csIzinliGecisler(k, s ? s->gecisler : std::nullopt);
}

void CekSenetEkrani::basligiKur() {
    const FinYetki y = yetki();
    const bool engel = engelli();
    QList<QWidget *> eylemler;
    // A refused list offers no actions at all, whatever the single rights say.
    if (!engel) {
        if (y.export_)
            eylemler << disaAktarDugmesi(QStringLiteral("Süzgeçteki kayıtları CSV olarak kaydet"));
        if (y.create)
            eylemler << yeniDugmesi(QStringLiteral("Yeni Çek/Senet"), QStringLiteral("Yeni kayıt (Ctrl+N)"),
                                    QStringLiteral("yeni"), [this] { yeni(); });
    }
    // The create condition is passed again beside the buttons. It has to stay equal to the one
    // that adds the "yeni" button, or the two would disagree on who may start a record.
    basligiKoy(
        QStringLiteral("cek"),
        QStringLiteral("Alınan ve verilen çek/senetlerinizi, vadelerini ve tahsilatlarını takip edin."),
        eylemler, y.create && !engel, [this] { yeni(); });
}

void CekSenetEkrani::filtreleriKur() {
    QVBoxLayout *kok = filtreKokuKur({0, 0, 0, 0}, 6);
    // The strip starts without tabs; suzgecleriCiz() fills it. Index 1 means "verilen" and any
    // other index "alinan", so the order of the tabs given there must match this mapping.
    sekmeler_ = new DpxSekmeSeridi({}, 0, [this](int i) {
        filtrele(sorgu().kopya({.yon = i == 1 ? QStringLiteral("verilen") : QStringLiteral("alinan")}));
    });
    sekmeler_->setObjectName(QStringLiteral("yonSekmeleri"));
    kok->addWidget(sekmeler_);
    cipler_ = new QWidget(filtreler_);
    cipler_->setObjectName(QStringLiteral("cipler"));
    // The layout is attached through its parent argument, so the pointer is not needed again. The
    // chips come later from cipleriKoy(), into this same widget.
    auto *cd = new SarmaliDuzen(6, 6, false, cipler_);
    Q_UNUSED(cd);
    cipler_->setContentsMargins(16, 4, 16, 0);
    kok->addWidget(cipler_);

    auto *satir = new QWidget(filtreler_);
    auto *d = new SarmaliDuzen(8, 8, false, satir);
    satir->setContentsMargins(16, 4, 16, 10);
    const CsSorgusu &s = sorgu();
    // suzgecleriCiz() looks this picker up by its type and the object name "turFiltresi" and uses
    // the result directly, so a rename has to be made in both places.
    seciciKoy<QString>(d, &CsSorgusu::Degisim::tur, s.tur,
                       {{QString(), QStringLiteral("Tüm türler")},
                        {QStringLiteral("cek"), QStringLiteral("Çek")},
                        {QStringLiteral("senet"), QStringLiteral("Senet")}},
                       QStringLiteral("turFiltresi"), 130);
    gunKutulariKoy(d, QStringLiteral("Vade başı"), QStringLiteral("Vade başlangıcı"),
                   QStringLiteral("Vade sonu"), QStringLiteral("Vade sonu"), 150);
    // Temizle keeps the direction tab the list stands on.
    aramaKoy(d, satir,
             {.arama = {.ipucu = QStringLiteral("No, banka, cari, keşideci ara…"), .genislik = 240},
              .temiz = liste_sorgusu::kalanlar(&CsSorgusu::yon)});
    kok->addWidget(satir);
}

// Until a first page has come the tiles show a dash for the amount and no note, so that "not known
// yet" does not look like zero.
void CekSenetEkrani::kutulariCiz() {
    const std::optional<CsListesi> &l = denetleyici_->sonSayfa();
    const auto para = [&l](double x) {
        return l ? crPara(x) : QStringLiteral("—");
    };
    const auto not_ = [&l](qint64 n, const char *metin) {
        return l ? crSayi(double(n), 0) + QString::fromUtf8(metin) : QString();
    };
    // The default summary is there so the fields below can be read without a page. Its numbers are
    // not shown, since both lambdas look at l before they format anything.
    const CsOzet o = l ? l->ozet : CsOzet{};
    // The last braces of a tile hold the query fields it stands for. The first two name a
    // direction and a status, and the empty status of the first means no status filter. The
    // overdue tile names just a status, so the direction stays as it is.
    filtreKutulariCiz(kutular_, kutuImzasi_,
                      {{QStringLiteral("kutu:portfoy"),
                        {.simge = Ikon{0xf555},
                         .ton = DpxRenk::mavi,
                         .baslik = QStringLiteral("Portföyde (Alınan)"),
                         .deger = para(o.portfoyTutar),
                         .not_ = not_(o.portfoyAdet, " kayıt · portföyde + bankada")},
                        {.yon = QStringLiteral("alinan"), .durum = QString()}},
                       {QStringLiteral("kutu:verilen"),
                        {.simge = Ikon{0xf53c},
                         .ton = DpxRenk::amber,
                         .baslik = QStringLiteral("Ödenecek (Verilen)"),
                         .deger = para(o.verilenTutar),
                         .not_ = not_(o.verilenAdet, " kayıt · vadesi bekleyen")},
                        {.yon = QStringLiteral("verilen"), .durum = QStringLiteral("verildi")}},
                       {QStringLiteral("kutu:gecen"),
                        {.simge = Ikon{0xf071},
                         .ton = DpxRenk::kirmizi,
                         .baslik = QStringLiteral("Vadesi Geçen"),
                         .deger = para(o.gecenTutar),
                         .not_ = not_(o.gecenAdet, " kayıt · sonuçlanmamış")},
                        {.durum = QStringLiteral("vadesi_gecen")}}});
}

void CekSenetEkrani::suzgecleriCiz() {
    const std::optional<CsListesi> &l = denetleyici_->sonSayfa();
    const CsSorgusu &s = sorgu();
    // Both badges come from the summary and not from the rows, so the tab that is not open carries
    // its count too.
    QList<DpxSekme> sekmeler{
        {.etiket = QStringLiteral("Portföy (Alınan)"),
         .simge = Ikon{0xf063},
         .rozet = l ? std::optional(crSayi(double(l->ozet.portfoyAdet), 0)) : std::nullopt,
         .anahtar = QStringLiteral("alinan")},
        {.etiket = QStringLiteral("Verilen"),
         .simge = Ikon{0xf062},
         .rozet = l ? std::optional(crSayi(double(l->ozet.verilenAdet), 0)) : std::nullopt,
         .anahtar = QStringLiteral("verilen")}};
    sekmeler_->sekmeleriAyarla(sekmeler);
    sekmeler_->seciliAyarla(s.yon == u"verilen" ? 1 : 0);

    // The chips: "Tümü", the direction's statuses, "Vadesi Geçen"; rebuilt when their look changed.
    QList<FinCipTanimi> tanim{{QString(), QStringLiteral("Tümü"), mavi600}};
    for (const QString &d : csYonDurumlari(s.yon))
        tanim.append({d, csDurumEtiketi(d), csDurumRenk(d).second});
    tanim.append({QStringLiteral("vadesi_gecen"), QStringLiteral("Vadesi Geçen"), kirmizi600});
    // The signature holds the chosen status and then code and count of each chip. With "verildi"
    // chosen and no count for "Tümü" it begins "verildi|:-". The "-" keeps an unknown count apart
    // from 0, and a change of direction alters it through the status codes.
    QString imza = s.durum;
    for (FinCipTanimi &t : tanim) {
        t.sayi = adetOf(t.kod);
        imza += u'|' + t.kod + u':' + (t.sayi ? QString::number(*t.sayi) : QStringLiteral("-"));
    }
    if (imza != cipImzasi_) {
        cipImzasi_ = imza;
        bosalt(cipler_);
        cipleriKoy(cipler_, tanim, s.durum,
                   [this](const QString &k) { filtrele(sorgu().kopya({.durum = k})); });
    }
    // The query also changes without the picker, for instance when Temizle resets it, so the
    // picker is set from the query on each redraw.
    filtreler_->findChild<DpxSecici<QString> *>(QStringLiteral("turFiltresi"))->setDeger(s.tur);
    gunKutulariniCiz();
}

void CekSenetEkrani::yenile() {
    // The error is passed on just when it blocks the whole screen. Other load errors give null
    // here and are left to the card's view below. When engelCiz() reports that it took over,
    // tiles, filters and rows are left alone.
    if (engelCiz(yetki(), engelli() ? denetleyici_->hata() : nullptr, kGorunmezMetni, {kutular_}))
        return;
    kutulariCiz();
    suzgecleriCiz();
    const CsSorgusu &s = sorgu();
    // The empty text looks at the filter first: with a filter set it says that nothing matched,
    // also under "Verilen". The two texts about an empty portfolio or no given records need an
    // unfiltered query.
    kart_->ayarla(
        kartGorunumu(*denetleyici_, *suzgec_,
                     {.simge = Ikon{0xf53c},
                      .metin = s.filtreVar()         ? QStringLiteral("Bu süzgeçle eşleşen kayıt yok.")
                               : s.yon == u"verilen" ? QStringLiteral("Verilen çek/senet yok.")
                                                     : QStringLiteral("Portföyde çek/senet yok.")}));
    // The card has to be set before this test, because kart_->ayarla() decides its state. Rows are
    // drawn only in the list state; in the others the table is not what the card shows.
    if (const std::optional<CsListesi> &l = denetleyici_->sonSayfa();
        l && kart_->hal() == DpxListeKarti::Hal::liste)
        satirlariCiz(*l);
    // The refresh mark needs an older page to stand on. During a first load there is none, and the
    // card shows that state by itself.
    yenileniyorAyarla(denetleyici_->yukleniyor() && denetleyici_->sonSayfa());
}

void CekSenetEkrani::satirlariCiz(const CsListesi &l) {
    const std::optional<CsFormSecenekleri> &sec = secenek_.durum().deger;
    // Records only whether a step table is there. It turns from empty to "t" when the options
    // bring one, which makes the comparison below differ and gives the rows their buttons.
    QString tabloImzasi = sec && sec->gecisler ? QStringLiteral("t") : QString();
    // Holds what the rows are drawn from: records, rights, busy row and the mark of the step
    // table. If a cell comes to depend on anything else, that must join this tuple, or the rows
    // stay as they were when it changes. Before the first drawing the optional is empty and equals
    // no tuple, so that drawing goes through.
    auto cizilecek = std::make_tuple(l.kayitlar, yetki(), mesgulSatir_, tabloImzasi);
    if (cizilenSatirlar_ == cizilecek)
        return;
    cizilenSatirlar_ = std::move(cizilecek);
    const FinYetki y = yetki();
    QPointer<CekSenetEkrani> ben(this);
    QList<DpxSatir> satirlar;
    QList<double> opakliklar;
    satirlar.reserve(l.kayitlar.size());
    for (const CekSenet &k : l.kayitlar) {
        DpxSatir s;
        s << vadeHucresi(k);
        const QRgb turRengi = k.yon == u"verilen" ? turuncu700 : mavi600;
        DpxHucreSatiri tur{
            DpxParca::simge(Ikon{k.tur == u"senet" ? char32_t(0xf573) : char32_t(0xf53c)},
                            QColor::fromRgba(turRengi), 13),
            DpxParca::metin(k.turEtiketi() +
                                (k.belgeNo.isEmpty() ? QString() : QStringLiteral(" · ") + k.belgeNo),
                            finHucreStili(gri900, QFont::Bold))};
        QList<DpxHucreSatiri> turSatirlari{tur};
        if (!k.bankaAdi.isEmpty())
            turSatirlari.append({DpxParca::metin(k.bankaAdi, finHucreStili(gri500, 0, 11))});
        s << DpxHucre::satirlar(turSatirlari);
        QList<DpxHucreSatiri> cari{{DpxParca::metin(k.cariAdi.isEmpty() ? QStringLiteral("—") : k.cariAdi)}};
        // The drawer gets a line of its own just when it adds something: an empty name, or one
        // equal to the account's, is left out.
        if (!k.kesideci.isEmpty() && k.kesideci != k.cariAdi)
            cari.append(
                {DpxParca::metin(QStringLiteral("Keşideci: ") + k.kesideci, finHucreStili(gri500, 0, 11))});
        s << DpxHucre::satirlar(cari);
        s << DpxHucre::metin(crSayi(k.tutar, 2) + QStringLiteral(" ") + paraSimgesi(QStringLiteral("TRY")),
                             finHucreStili(gri900, QFont::Bold));
        s << DpxHucre::pill(CsDurumRozeti::veri(k.durum, k.durumEtiket));
        DpxHucreSatiri eylemler;
        // A row being deleted shows a text in place of its buttons, so no second action can be
        // started on it meanwhile. mesgulSatir_ is part of the tuple above, so setting or clearing
        // it redraws the rows.
        if (k.id == mesgulSatir_) {
            eylemler << DpxParca::metin(QStringLiteral("Siliniyor…"), finHucreStili(gri500, 0, 11));
        } else {
            // Makes the callback for one key. Record and key are captured by value because the
            // button outlives this loop and the page it was drawn from, and the guarded pointer
            // makes a late click do nothing once the screen is gone.
            const auto eylem = [ben, k](QString e) {
                return [ben, k, e] {
                    if (ben)
                        ben->eylem(k, e);
                };
            };
            if (!gecisler(k).isEmpty())
                eylemler << DpxParca::dugme({.etiket = QStringLiteral("Durum"),
                                             .simge = Ikon{0xf078},
                                             .eylem = eylem(QStringLiteral("_durumMenusu")),
                                             .ipucu = QStringLiteral("Durumu değiştir"),
                                             .ic = {8, 4, 8, 4}});
            eylemler << finSatirDugmesi(Ikon{0xf06e}, eylem(QStringLiteral("detay")),
                                        QStringLiteral("Detay ve geçmiş"), gri500);
            if (y.edit || y.delete_)
                eylemler << finSatirDugmesi(Ikon{0xf142}, eylem(QStringLiteral("_digerMenusu")),
                                            QStringLiteral("Diğer işlemler"), gri500);
        }
        s << DpxHucre::satirlar({eylemler});
        satirlar << s;
        // One opacity for each row, in the same order as satirlar; cancelled records are faded to
        // 0.55.
        opakliklar << (k.durum == u"iptal" ? 0.55 : 1.0);
    }
    kart_->tablo()->satirlariAyarla(std::move(satirlar), std::nullopt, std::move(opakliklar));
}

// Opens one of the row's two menus and sends the chosen key back to eylem(). The keys offered here
// do not open a menu, so the two methods call each other just once per choice.
void CekSenetEkrani::menuAc(const CekSenet &k, bool durumMenusu) {
    QMenu menu(this);
    menu.setObjectName(durumMenusu ? QStringLiteral("durumMenusu") : QStringLiteral("digerMenusu"));
    if (durumMenusu) {
        for (const QString &hedef : gecisler(k)) {
            const CsGecis g = csGecis(k, hedef);
            // A step that takes an earlier one back gets the undo arrow in place of its target's
            // icon. The "durum:" prefix is what eylem() recognises and cuts off.
            finMenuOgesi(&menu, QStringLiteral("durum:") + hedef, g.geriAlma ? Ikon{0xf0e2} : ikonOf(hedef),
                         g.etiket, g.tehlike);
        }
    } else {
        const FinYetki y = yetki();
        if (y.edit)
            finMenuOgesi(&menu, QStringLiteral("duzenle"), Ikon{0xf304}, QStringLiteral("Düzenle"));
        if (y.delete_)
            finMenuOgesi(&menu, QStringLiteral("sil"), Ikon{0xf1f8}, QStringLiteral("Sil"), true);
    }
    // An empty choice means the menu was closed without picking anything.
    if (const QString secim = menuSecimi(menu); !secim.isEmpty())
        eylem(k, secim);
}

// Row buttons and menu items both end here. Keys with a leading underscore open a menu, the others
// act on the record, and an unknown key does nothing.
void CekSenetEkrani::eylem(const CekSenet &k, const QString &anahtar) {
    if (anahtar == u"_durumMenusu" || anahtar == u"_digerMenusu") {
        menuAc(k, anahtar == u"_durumMenusu");
    } else if (anahtar.startsWith(u"durum:")) {
        // "durum:" is 6 characters long, so "durum:tahsil" gives the target "tahsil".
        csDurumPenceresi(this, oturum_, k, anahtar.mid(6));
    } else if (anahtar == u"detay") {
        csDetayPaneli(this, oturum_, k.id);
    } else if (anahtar == u"duzenle") {
        csFormu(this, oturum_, k);
    } else if (anahtar == u"sil") {
        // The returned task is not awaited: a QCoro task starts at once and goes on after this
        // call returns. The marker is tied to mesgulSatir_ and this record's id, the pair
        // satirlariCiz() compares.
        csSil(this, oturum_, k, satirIsareti(mesgulSatir_, k.id));
    }
}

void CekSenetEkrani::yeni() {
    // No record means a new one, and its direction is taken from the tab the user stands on.
    csFormu(this, oturum_, std::nullopt, sorgu().yon);
}

QCoro::Task<> CekSenetEkrani::disaAktar() {
    // The request is built from the screen's whole query, so the export follows the filters in
    // force.
    return listeyiDisaAktar([this] { return csIstemciProvider(oturum_).disaAktar(sorgu()); },
                            QStringLiteral("cek-senet-"));
}

namespace {

// Builds the question from the record: number, party and amount, or just party and amount when
// there is no number. The side effects are listed only where the record has the linked ids, and
// the warning that it cannot be undone closes the list in each case.
DpxOnayAyari silOnayi(const CekSenet &k) {
    DpxOnayAyari ayar;
    ayar.tehlike = true;
    ayar.metin = (k.belgeNo.isEmpty() ? QString() : k.belgeNo + QStringLiteral(" · ")) + k.kisi() +
                 QStringLiteral(" · ") + crPara(k.tutar);
    if (k.cariHareketId > 0 || k.cariId > 0)
        ayar.maddeler << QStringLiteral("Bu kayda bağlı otomatik cari kayıtları da geri alınır.");
    if (k.finansHareketId > 0)
        ayar.maddeler << QStringLiteral("Tahsil/ödeme için yazılan kasa/banka hareketi de silinir.");
    ayar.maddeler << QStringLiteral("Bu işlem geri alınamaz.");
    return ayar;
}

} // namespace

// The record and the callback are taken by value because a coroutine outlives the call that
// started it; a reference to the caller's row could dangle after the first suspension.
QCoro::Task<bool> csSil(QWidget *baglam, Kapsayici &oturum, CekSenet k, std::function<void(bool)> isaret) {
    QPointer<Kapsayici> kap(&oturum);
    QPointer<QWidget> ekran = baglam;
    SatirEylemiAyari ayar{.anahtar = QString::number(k.id),
                          .isaret = std::move(isaret),
                          .soruBasligi = k.turEtiketi() + QStringLiteral(" silinsin mi?"),
                          .soruDugmesi = QStringLiteral("Evet, sil"),
                          .soru = silOnayi(k),
                          .basarili = QStringLiteral("Kayıt silindi"),
                          .hataBasligi = QStringLiteral("Kayıt silinemedi"),
                          .belirsizEk =
                              QStringLiteral(" Liste yenilendi: kaydın orada olup olmadığına bakın.")};
    // On the uncertain-write flow: a lost answer keeps the id, and the list behind is reloaded.
    const qint64 id = k.id;
    // The writer is made by a factory, so it is created when the flow calls for it and not before
    // the question is answered. The id is captured alone; the record itself is not needed for the
    // write.
    std::function<FinYazici<CsYazmaSonucu> *()> yap = [kap, ekran, id]() -> FinYazici<CsYazmaSonucu> * {
        return new CsYazici(*kap, CsYazici::Tur::sil, id, ekran);
    };
    Json govde{{"sil", k.id}};
    co_return co_await finSatirEylemi<CsYazmaSonucu>(baglam, std::move(yap), std::move(govde),
                                                     std::move(ayar));
}

} // namespace tarvix
