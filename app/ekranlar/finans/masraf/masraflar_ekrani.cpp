/*
 * Draws the expenses screen from the last list page and turns the user's choices into new queries
 * or row actions. A change in the category choices or the recurring templates runs yenile, which
 * sets the header and then, unless the list is blocked, the tiles, filter bar, card and rows. The
 * header, chips, pickers and rows are each compared with a record of what was last drawn, so a
 * repeated redraw leaves unchanged widgets in place. Input goes the other way: filters pass
 * through filtrele, and row buttons and the menu pass a string key to eylem, which picks the form,
 * window or request.
 */
#include "app/ekranlar/finans/masraf/masraflar_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_dosya.h"
#include "app/ekranlar/finans/fin_hata_metni.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/fin_liste_hatasi.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/masraf/masraf_formu.h"
#include "app/ekranlar/finans/masraf/masraf_pencereleri.h"
#include "app/ekranlar/finans/masraf/masraf_tekrar_penceresi.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/finans/ortak/fin_menu_ogesi.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_suzgecleri.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

const QString kGorunmezMetni =
    QStringLiteral("Masrafları görüntüleme yetkiniz yok. Yöneticinizden \"Nakit\" görüntüleme izni isteyin.");
constexpr QRgb kMavi = mavi600, kKirmizi = kirmizi600, kYesil = yesil700, kAmber = amber600,
               kArduvaz = gri700;

// The fixed columns as narrow as their contents, so the table fits the room the shell leaves a
// 1100 px window (kEnAzGenislik) and the row's three buttons (paid, edit, menu) stay in view; the
// paying account's share holds its payment date whole at that width.
QList<DpxSutun> sutunlar() {
    // The nine columns stand in the order in which satirlariCiz appends its nine cells, so a
    // column added or moved here has to be added or moved there too. The fixed widths add up to
    // 540, which leaves 280 of the 820 for 8 shares, 35 each: the paying account's 3 shares come
    // to about 105 before any padding.
    return {DpxSutun::sabit(QStringLiteral("Tarih"), 84),
            DpxSutun::esnek(QStringLiteral("Kalem"), 2),
            DpxSutun::esnek(QStringLiteral("Açıklama"), 3),
            DpxSutun::sabit(QStringLiteral("Vade"), 88),
            DpxSutun::sabit(QStringLiteral("Tutar"), 106, true),
            DpxSutun::sabit(QStringLiteral("Durum"), 90),
            DpxSutun::esnek(QStringLiteral("Ödeme Hesabı"), 3),
            DpxSutun::sabit(QStringLiteral("Belge"), 56),
            DpxSutun::sabit(QString(), 116, true)};
}
constexpr qreal kEnAzGenislik = 820;

// The due cell: overdue red and bold, within a week amber, else slate; the days line only for an
// unpaid one that is overdue or near.
DpxHucre vadeHucresi(const MasrafSatiri &m) {
    if (m.vadeTarihi.isEmpty())
        return DpxHucre::metin(QStringLiteral("—"), finHucreStili(gri400));
    // gun is empty when no day count could be had from the date, in which case the row is never
    // amber and gets no days line. For an unpaid row not flagged as overdue, 7 days left gives
    // amber with the days line and 8 gives slate without it. Overdue follows the row's gecikmis
    // flag and not the count, so a negative count without the flag is still amber.
    const std::optional<int> gun = finKalanGun(m.vadeTarihi);
    const bool gecti = m.gecikmis && !m.odendi();
    const bool yakin = !m.odendi() && !gecti && gun && *gun <= 7;
    const QRgb renk = gecti ? kKirmizi : yakin ? kAmber : kArduvaz;
    QList<DpxHucreSatiri> satirlar{
        {DpxParca::metin(crTarih(m.vadeTarihi), finHucreStili(renk, gecti ? QFont::Bold : 0))}};
    if (!m.odendi() && gun && (gecti || yakin))
        satirlar.append({DpxParca::metin(finKalanMetni(*gun), finHucreStili(renk, 0, 11))});
    return DpxHucre::satirlar(satirlar);
}

DpxHucre tutarHucresi(const MasrafSatiri &m) {
    QList<DpxHucreSatiri> satirlar{{DpxParca::metin(
        crSayi(m.tutar, 2) + u' ' + paraSimgesi(QStringLiteral("TRY")), finHucreStili(gri900, QFont::Bold))}};
    // The second line holds either the foreign amount or the VAT, never both: a foreign-currency
    // row with VAT shows just the foreign amount. dovizTutar is dereferenced on the strength of
    // dovizli(), while the rate has its own check because it only feeds the tooltip. In that
    // tooltip a rate entered by hand wins over a rate date, so "(elle)" and the TCMB date do not
    // appear together.
    if (m.dovizli()) {
        DpxParca p =
            DpxParca::metin(masrafDovizMetni(m.paraBirimi, *m.dovizTutar), finHucreStili(kMavi, 0, 11));
        if (m.dovizKuru)
            std::get<DpxParca::Metin>(p.icerik).ipucu =
                QStringLiteral("Kur ") + masrafKurMetni(*m.dovizKuru) +
                (m.kurElle                ? QStringLiteral(" (elle)")
                 : !m.kurTarihi.isEmpty() ? QStringLiteral(" · TCMB ") + crTarih(m.kurTarihi)
                                          : QString());
        satirlar.append({p});
    } else if (m.kdvTutari > 0) {
        satirlar.append({DpxParca::metin(QStringLiteral("KDV %") + crSayi(m.kdvOrani, 0) +
                                             QStringLiteral(": ") + crSayi(m.kdvTutari, 2),
                                         finHucreStili(gri500, 0, 11))});
    }
    return DpxHucre::satirlar(satirlar);
}

DpxHucre hesapHucresi(const MasrafSatiri &m) {
    if (!m.odendi())
        return DpxHucre::metin(QStringLiteral("—"), finHucreStili(gri400));
    // A paid expense can lack an account name; amber text then marks it as not posted to an
    // account, where a dash would make it look like an unpaid row.
    QList<DpxHucreSatiri> satirlar{
        {m.hesapAdi.isEmpty() ? DpxParca::metin(QStringLiteral("Hesaba işlenmedi"), finHucreStili(kAmber))
                              : DpxParca::metin(m.hesapAdi, finHucreStili(kArduvaz))}};
    if (!m.odemeTarihi.isEmpty())
        satirlar.append({DpxParca::metin(crTarih(m.odemeTarihi), finHucreStili(gri500, 0, 11))});
    return DpxHucre::satirlar(satirlar);
}

DpxHucre aciklamaHucresi(const MasrafSatiri &m) {
    DpxHucreSatiri ilk;
    if (m.tekrarId > 0)
        ilk << DpxParca::simge(Ikon{0xf01e}, QColor::fromRgba(kMavi), 11);
    DpxParca aciklama =
        DpxParca::metin(m.aciklama.isEmpty() ? QStringLiteral("—") : m.aciklama, finHucreStili(gri900));
    // std::get needs the part to hold the Metin alternative, which is why the tooltip goes on the
    // text part and not on the icon before it; on another alternative it would throw.
    if (m.tekrarId > 0)
        std::get<DpxParca::Metin>(aciklama.icerik).ipucu = QStringLiteral("Tekrarlı masraftan oluştu");
    ilk << aciklama;
    QList<DpxHucreSatiri> satirlar{ilk};
    // The second line is joined from the parts that exist, so no stray separator appears: supplier
    // "A" with document number 12 gives "A · No: 12", the number alone gives "No: 12", and with
    // neither the cell stays at one line.
    QStringList ikinci;
    if (!m.cariAdi.isEmpty())
        ikinci << m.cariAdi;
    if (!m.belgeNo.isEmpty())
        ikinci << QStringLiteral("No: ") + m.belgeNo;
    if (!ikinci.isEmpty())
        satirlar.append({DpxParca::metin(ikinci.join(QStringLiteral(" · ")), finHucreStili(gri500, 0, 11))});
    return DpxHucre::satirlar(satirlar);
}

} // namespace

DpxPill::Veri MasrafDurumRozeti::veri(const MasrafSatiri &m) {
    // Paid is tested before overdue, so a paid row whose gecikmis flag is still set gets the green
    // badge; vadeHucresi ranks the two the same way.
    if (m.odendi())
        return {.metin = QStringLiteral("Ödendi"),
                .arka = QColor::fromRgba(yesil50),
                .yazi = QColor::fromRgba(kYesil)};
    if (m.gecikmis)
        return {.metin = QStringLiteral("Gecikmiş"),
                .arka = QColor::fromRgba(kirmizi50),
                .yazi = QColor::fromRgba(kKirmizi)};
    return {.metin = QStringLiteral("Ödenecek"),
            .arka = QColor::fromRgba(turuncu50),
            .yazi = QColor::fromRgba(turuncu700)};
}

MasrafListeDenetleyici::MasrafListeDenetleyici(Kapsayici &oturum, MasrafSorgusu sorgu, QObject *ust)
    : FinListeDenetleyici(masrafListeProvider(oturum), std::move(sorgu), ust) {}

MasraflarEkrani::MasraflarEkrani(Kapsayici &oturum, MasrafSorgusu sorgu, qint64 acilacak, QWidget *ust)
    : FinSorguEkrani(oturum, std::move(sorgu), QStringLiteral("MasraflarEkrani"), sutunlar(), kEnAzGenislik,
                     QStringLiteral("masrafKarti"), ust),
      secenek_(masrafSecenekProvider(oturum).izle(0)), tekrar_(masrafTekrarProvider(oturum).izle(0)) {
    acilacak_ = acilacak;
    // kutular_ has no default value in the class, so it must be set before anything can read it,
    // and kutulariCiz draws into it.
    kutular_ = ustYeri(QStringLiteral("kutular"));
    listeyiKur();
    // The category choices and the template count arrive separately from the list, so each has its
    // own signal; without them the category picker and the count in the header button would stay
    // as first drawn.
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, &MasraflarEkrani::yenile);
    connect(&tekrar_.sinyal(), &SaglayiciSinyali::degisti, this, &MasraflarEkrani::yenile);
    // The first draw comes last because it fills cipler_ and seciciler_, which are null until the
    // filter bar has been built.
    yenile();
}

MasraflarEkrani::~MasraflarEkrani() = default;

void MasraflarEkrani::acilacakAc(qint64 id) {
    // The route named an expense: its form.
    odakAc(id);
}

// The caller drops the returned task; a QCoro task starts at once and runs on without its handle,
// so the load still completes.
QCoro::Task<> MasraflarEkrani::odakAc(qint64 id) {
    // The screen can be closed and deleted while the answer is awaited, so after co_await nothing
    // of this object may be touched before ben is checked. A screen that still exists but is
    // hidden also drops the answer, error included, so that no form or notice pops up over another
    // screen.
    QPointer<MasraflarEkrani> ben(this);
    MasrafIstemci *c = &masrafIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<MasrafSatiri>> gorev = yanitiBekle(c->getirMasraf(id));
    IstekYaniti<MasrafSatiri> yanit = co_await std::move(gorev);
    if (!ben || !ben->isVisible())
        co_return;
    // The form opens only for an expense with a positive id. An answer without one and without an
    // error ends silently.
    if (yanit.deger && yanit.deger->id > 0)
        masrafFormu(this, oturum_, std::move(*yanit.deger));
    else if (yanit.hata)
        dpxBildirim(this, QStringLiteral("Masraf açılamadı"),
                    {.alt = finHataMetni(yanit.hata), .hata = true});
}

void MasraflarEkrani::yeni() {
    masrafFormu(this, oturum_);
}

void MasraflarEkrani::tekrarlar() {
    QPointer<MasraflarEkrani> ben(this);
    masrafTekrarlarPenceresi(
        this, oturum_,
        [ben](qint64 id) {
            if (!ben)
                return;
            // The query is built anew instead of copied, so just the page size and the template
            // remain: with limit 50, a month and a status set, choosing template 7 gives limit 50
            // and tekrarId 7, with the rest at their defaults. The search box is emptied to match,
            // since its text is held apart from the query.
            ben->suzgec_->aramaAlani()->setMetin(QString());
            MasrafSorgusu s;
            s.limit = ben->sorgu().limit;
            s.tekrarId = id;
            ben->filtrele(s);
        },
        [ben] {
            if (ben)
                masrafFormu(ben, ben->oturum_, std::nullopt, true);
        },
        yetki());
}

FinYetki MasraflarEkrani::yetki() const {
    return listeYetkisi(*denetleyici_);
}

bool MasraflarEkrani::engelli() const {
    return listeEngelli(*denetleyici_);
}

QString MasraflarEkrani::tekrarEtiketi() const {
    const std::optional<MasrafTekrarListesi> &t = tekrar_.durum().deger;
    // Before the templates have loaded, and when none is active, the label goes without a number;
    // 3 active ones give "Tekrarlı (3)".
    return t && t->aktifAdet != 0 ? QStringLiteral("Tekrarlı (%1)").arg(t->aktifAdet)
                                  : QStringLiteral("Tekrarlı");
}

// satirlariCiz and menuAc look these keys up by text and eylem acts on the same texts, so a new
// key has to be added in all of them. "odendi" and "odenmedi" exclude each other, and the document
// keys need no right beyond seeing the row. An unpaid row with a document, for a user who may edit
// but not delete, gives odendi, duzenle, belge, belge_indir.
QStringList MasraflarEkrani::eylemler(const MasrafSatiri &m) const {
    const FinYetki y = yetki();
    QStringList l;
    if (!m.odendi() && y.edit)
        l << QStringLiteral("odendi");
    if (y.edit)
        l << QStringLiteral("duzenle");
    if (m.odendi() && y.edit)
        l << QStringLiteral("odenmedi");
    if (m.belgeVar)
        l << QStringLiteral("belge") << QStringLiteral("belge_indir");
    if (y.delete_)
        l << QStringLiteral("sil");
    return l;
}

void MasraflarEkrani::basligiKur() {
    const FinYetki y = yetki();
    const bool engel = engelli();
    const QString etiket = tekrarEtiketi();
    // Blocked and exporting share one flag in the signature. During an export the header is
    // rebuilt on every call, and the stored flag is then true; when the export ends on an
    // unblocked list the flag turns false, the signatures differ, and the header is drawn once
    // more in its normal state.
    auto imza = std::make_tuple(y, engel || disaAktariliyor_, etiket);
    if (cizilenBaslik_ == imza && !disaAktariliyor_)
        return;
    cizilenBaslik_ = imza;
    QList<QWidget *> eylemler;
    if (!engel) {
        auto *t = new DpxDugme({.etiket = etiket,
                                .simge = Ikon{0xf01e},
                                .eylem = [this] { tekrarlar(); },
                                .ipucu = QStringLiteral("Kira, abonelik gibi düzenli giderler")});
        t->setObjectName(QStringLiteral("tekrarlar"));
        eylemler << t;
        auto *k = new DpxDugme({.etiket = QStringLiteral("Kalemler"),
                                .simge = Ikon{0xf02c},
                                .eylem = [this] { masrafKalemleriPenceresi(this, oturum_, yetki()); },
                                .ipucu = QStringLiteral("Masraf kalemlerini yönet")});
        k->setObjectName(QStringLiteral("kalemler"));
        eylemler << k;
    }
    if (!engel && y.export_)
        eylemler << disaAktarDugmesi(QStringLiteral("Süzgeçteki masrafları CSV olarak kaydet"));
    if (!engel && y.create)
        eylemler << yeniDugmesi(QStringLiteral("Yeni Masraf"), QStringLiteral("Yeni masraf (Ctrl+N)"),
                                QStringLiteral("yeni"), [this] { yeni(); });
    basligiKoy(QStringLiteral("masraf"),
               QStringLiteral("İşletme giderlerinizi, vadelerini ve ödemelerini takip edin."), eylemler,
               y.create && !engel, [this] { yeni(); });
}

void MasraflarEkrani::filtreleriKur() {
    QVBoxLayout *kok = filtreKokuKur({16, 10, 16, 10}, 8);
    auto *satir = new QWidget(filtreler_);
    auto *d = new SarmaliDuzen(8, 8, false, satir);
    // The chips and pickers get containers of their own, left empty here and filled by
    // suzgecleriCiz. Emptying a container for a rebuild therefore does not touch the day boxes or
    // the search field beside it, which keep their text and focus.
    cipler_ = new QWidget(satir);
    cipler_->setObjectName(QStringLiteral("cipler"));
    new SarmaliDuzen(6, 6, false, cipler_);
    d->addWidget(cipler_);
    seciciler_ = new QWidget(satir);
    seciciler_->setObjectName(QStringLiteral("seciciler"));
    new SarmaliDuzen(8, 8, false, seciciler_);
    d->addWidget(seciciler_);
    gunKutulariKoy(d, QStringLiteral("Başlangıç"), QStringLiteral("Tarih seçin"), QStringLiteral("Bitiş"),
                   QStringLiteral("Tarih seçin"));
    aramaKoy(d, satir, {.arama = {.ipucu = QStringLiteral("Açıklama, belge no, tedarikçi ara…")}});
    kok->addWidget(satir);
}

MasrafSorgusu MasraflarEkrani::gunlu(bool sonu, const QString &gun) const {
    // A picked day replaces the month; emptying a box leaves the month as it is.
    if (gun.isEmpty())
        return FinSorguEkrani::gunlu(sonu, gun);
    // Only the month and the chosen end change, so a start day picked earlier stays when the end
    // day is picked and the two form a range.
    return sonu ? sorgu().kopya({.ay = QString(), .bit = gun}) : sorgu().kopya({.ay = QString(), .bas = gun});
}

void MasraflarEkrani::filtrele(const MasrafSorgusu &s) {
    if (s != sorgu())
        FinSorguEkrani::filtrele(s);
}

void MasraflarEkrani::kutulariCiz() {
    // o falls back to zero sums when no page has arrived, so para looks at l itself and shows a
    // dash then; a real total of 0 is still shown as an amount.
    const std::optional<MasrafListesi> &l = denetleyici_->sonSayfa();
    const MasrafOzet o = l ? l->ozet : MasrafOzet{};
    // value(0) gives an empty string if the list of months is empty, where indexing would be out
    // of range.
    const QString buAy = finSonAylar(1).value(0);
    const auto para = [&l](double x) {
        return l ? crPara(x) : QStringLiteral("—");
    };
    // Each tile pairs its figure with the query change it stands for. The month tile clears the
    // status and both days, because a leftover day range or status would list something other than
    // the month's total; the other two change just the status and leave the period as it is.
    filtreKutulariCiz(
        kutular_, kutuImzasi_,
        {{QStringLiteral("kutu:buAy"),
          {.simge = Ikon{0xf073},
           .ton = DpxRenk::mavi,
           .baslik = QStringLiteral("Bu Ay Toplam"),
           .deger = para(o.buAy),
           .not_ = finAyAdi(buAy)},
          {.durum = QString(), .ay = buAy, .bas = QString(), .bit = QString()}},
         {QStringLiteral("kutu:odenecek"),
          {.simge = Ikon{0xf017},
           .ton = DpxRenk::amber,
           .baslik = QStringLiteral("Ödenecek"),
           .deger = para(o.odenecek),
           .not_ = o.odenecekAdet >= 1 ? crSayi(double(o.odenecekAdet), 0) + QStringLiteral(" kayıt")
                                       : QStringLiteral("Ödemesi bekleyen masraflar")},
          {.durum = QStringLiteral("odenecek")}},
         {QStringLiteral("kutu:gecikmis"),
          {.simge = Ikon{0xf071},
           .ton = DpxRenk::kirmizi,
           .baslik = QStringLiteral("Gecikmiş"),
           .deger = para(o.gecikmis),
           .not_ =
               l ? crSayi(double(o.gecikmisAdet), 0) + QStringLiteral(" kayıt · vadesi geçmiş") : QString()},
          {.durum = QStringLiteral("gecikmis")}}});
}

void MasraflarEkrani::suzgecleriCiz() {
    const MasrafSorgusu &s = sorgu();
    // The signature for status "odenecek" with no template is "odenecek|0". It contains the bar
    // even when no status is set, so it differs from the unset cipImzasi_ and the first draw
    // always builds the chips.
    if (s.durum + u'|' + QString::number(s.tekrarId) != cipImzasi_) {
        cipImzasi_ = s.durum + u'|' + QString::number(s.tekrarId);
        bosalt(cipler_);
        // This chip exists only while the list is narrowed to one template, and it is the filter
        // bar's way out of that: a click sets tekrarId back to 0 and keeps the other filters.
        if (s.tekrarId > 0) {
            auto *c = new FinCip({.etiket = QStringLiteral("Tekrarlı şablon #%1  ✕").arg(s.tekrarId),
                                  .secili = true,
                                  .vurgu = kMavi,
                                  .dokun =
                                      [this] {
                                          filtrele(sorgu().kopya({.tekrarId = 0}));
                                      }},
                                 cipler_);
            c->setObjectName(QStringLiteral("cip:tekrar"));
            cipler_->layout()->addWidget(c);
        }
        cipleriKoy(cipler_,
                   {{QString(), QStringLiteral("Tümü"), kMavi},
                    {QStringLiteral("odenecek"), QStringLiteral("Ödenecek"), kMavi},
                    {QStringLiteral("gecikmis"), QStringLiteral("Gecikmiş"), kKirmizi},
                    {QStringLiteral("odendi"), QStringLiteral("Ödendi"), kYesil}},
                   s.durum, [this](const QString &k) { filtrele(sorgu().kopya({.durum = k})); });
    }
    // The category and month pickers, rebuilt when their entries or values changed.
    QList<DpxSecenek<qint64>> kalemler{{0, QStringLiteral("Tüm kalemler")}};
    // The chosen category may be absent from the entries, for example while the choices are still
    // loading. With kalemId 12 and loaded ids 3 and 5, an entry "Kalem #12" is added so that the
    // picker can still show the active filter. An id of 0 or less means all categories and needs
    // no such entry.
    bool kalemVar = s.kalemId <= 0;
    if (const std::optional<MasrafFormSecenekleri> &sec = secenek_.durum().deger)
        for (const MasrafKalemi &k : sec->kalemler) {
            kalemler.append({k.id, k.ad});
            kalemVar = kalemVar || k.id == s.kalemId;
        }
    if (!kalemVar)
        kalemler.append({s.kalemId, QStringLiteral("Kalem #%1").arg(s.kalemId)});
    QList<DpxSecenek<QString>> aylar{{QString(), QStringLiteral("Tüm dönemler")}};
    const QStringList son = finSonAylar();
    for (const QString &a : son)
        aylar.append({a, finAyAdi(a)});
    // A month outside the recent ones offered, which a query from elsewhere can carry, is appended
    // for the same reason.
    if (!s.ay.isEmpty() && !son.contains(s.ay))
        aylar.append({s.ay, finAyAdi(s.ay)});
    // The category labels are part of the signature, so a renamed or added category rebuilds the
    // pickers, as does the real name replacing a "Kalem #12" placeholder once the choices load.
    QString imza = s.ay + u'|' + QString::number(s.kalemId);
    for (const auto &k : kalemler)
        imza += u'|' + k.etiket;
    if (imza != seciciImzasi_) {
        seciciImzasi_ = imza;
        bosalt(seciciler_);
        seciciKoy<qint64>(seciciler_->layout(), &MasrafSorgusu::Degisim::kalemId, s.kalemId, kalemler,
                          QStringLiteral("kalem"), 180);
        // Choosing a month clears both days, the counterpart of gunlu, which clears the month when
        // a day is chosen. This keeps the month and the day range from narrowing the list at the
        // same time.
        auto *ay = new DpxSecici<QString>(s.ay, aylar, [this](const QString &a) {
            filtrele(sorgu().kopya({.ay = a, .bas = QString(), .bit = QString()}));
        });
        ay->setObjectName(QStringLiteral("ay"));
        ay->setFixedWidth(160);
        seciciler_->layout()->addWidget(ay);
    }
    gunKutulariniCiz();
}

void MasraflarEkrani::yenile() {
    // The header also follows the templates' count.
    basligiKur();
    // When this returns true the draw ends here, before the tiles, filters and rows. The error is
    // handed over only for a blocked list; other failures are left to the card.
    if (engelCiz(yetki(), engelli() ? denetleyici_->hata() : nullptr, kGorunmezMetni, {kutular_}))
        return;
    kutulariCiz();
    suzgecleriCiz();
    const MasrafSorgusu &s = sorgu();
    // An empty result under a filter and a list with no expenses at all get different icons and
    // texts, so a narrow filter is not mistaken for missing data.
    DpxBos::Ayar bos{.simge = s.filtreVar() ? Ikon{0xf002} : Ikon{0xf543},
                     .metin = s.filtreVar() ? QStringLiteral("Bu süzgeçle eşleşen masraf yok.")
                                            : QStringLiteral("Henüz masraf kaydı yok.")};
    // The empty state's button: a card that draws rows instead does not take it, so the one made
    // for the draw before goes unless the empty state holds it.
    if (bosTemizle_ && bosTemizle_->parent() == this)
        delete bosTemizle_;
    // Clearing filters is offered whatever the user's rights, while the first-expense button needs
    // the create right and an unfiltered empty list. While no page has arrived neither is made,
    // since emptiness is not yet known.
    if (const std::optional<MasrafListesi> &l = denetleyici_->sonSayfa();
        s.filtreVar() && l && l->satirlar.isEmpty()) {
        auto *temizle = new DpxDugme({.etiket = QStringLiteral("Süzgeçleri temizle"),
                                      .eylem =
                                          [this] {
                                              this->temizle();
                                          }},
                                     this);
        temizle->setObjectName(QStringLiteral("suzgecleriTemizle"));
        bosTemizle_ = temizle;
        bos.eylemler << temizle;
    } else if (l && l->satirlar.isEmpty() && yetki().create) {
        auto *ilk = new DpxDugme({.etiket = QStringLiteral("İlk masrafı ekle"),
                                  .simge = Ikon{0xf067},
                                  .birincil = true,
                                  .eylem =
                                      [this] {
                                          yeni();
                                      }},
                                 this);
        ilk->setObjectName(QStringLiteral("ilkMasraf"));
        bosTemizle_ = ilk;
        bos.eylemler << ilk;
    }
    DpxListeKarti::Gorunum g = kartGorunumu(*denetleyici_, *suzgec_, std::move(bos));
    // The total is shown only when the page has rows and the summary carries a total for the
    // filter, so an absent figure is not shown as zero.
    if (const std::optional<MasrafListesi> &l = denetleyici_->sonSayfa();
        l && !l->satirlar.isEmpty() && l->ozet.seciliToplam)
        g.altToplam = QStringLiteral("Süzgeçteki toplam: ") + crPara(*l->ozet.seciliToplam);
    kart_->ayarla(std::move(g));
    // hal() is read after ayarla because that call settles which state the card is in; the rows
    // are drawn only when it shows the list and not an empty, loading or error state.
    if (const std::optional<MasrafListesi> &l = denetleyici_->sonSayfa();
        l && kart_->hal() == DpxListeKarti::Hal::liste)
        satirlariCiz(*l);
    // The refresh mark needs a page already on screen, so a first load does not raise it.
    yenileniyorAyarla(denetleyici_->yukleniyor() && denetleyici_->sonSayfa());
}

void MasraflarEkrani::satirlariCiz(const MasrafListesi &l) {
    // The rights and the busy row are compared along with the data because both change the
    // buttons: when a row turns busy its data is the same, yet it has to be redrawn to show
    // "İşleniyor…".
    auto cizilecek = std::make_tuple(l.satirlar, yetki(), mesgulSatir_);
    if (cizilenSatirlar_ == cizilecek)
        return;
    cizilenSatirlar_ = std::move(cizilecek);
    QPointer<MasraflarEkrani> ben(this);
    QList<DpxSatir> satirlar;
    satirlar.reserve(l.satirlar.size());
    for (const MasrafSatiri &m : l.satirlar) {
        // The outer call binds the key and the inner lambda is the click handler. It holds its own
        // copy of the row, since l may be replaced by a newer page before the click, and a guarded
        // pointer in case the screen is gone by then.
        const auto eylem = [ben, m](QString e) {
            return [ben, m, e] {
                if (ben)
                    ben->eylem(m, e);
            };
        };
        DpxSatir s;
        s << DpxHucre::metin(crTarih(m.masrafTarihi), finHucreStili(kArduvaz));
        s << DpxHucre::metin(m.kalemAdi.isEmpty() ? QStringLiteral("—") : m.kalemAdi, finHucreStili(gri700));
        s << aciklamaHucresi(m);
        s << vadeHucresi(m);
        s << tutarHucresi(m);
        s << DpxHucre::pill(MasrafDurumRozeti::veri(m));
        s << hesapHucresi(m);
        if (m.belgeVar)
            s << DpxHucre::satirlar({{finSatirDugmesi(Ikon{0xf15b}, eylem(QStringLiteral("belge")),
                                                      QStringLiteral("Belgeyi aç"), kMavi)}});
        else
            s << DpxHucre::metin(QStringLiteral("—"), finHucreStili(gri400));
        DpxHucreSatiri eylemler;
        // The text replaces the paid, edit and menu buttons, so none of them can start a second
        // action on the row while one is running. Only one row can be marked at a time, as
        // mesgulSatir_ holds a single id.
        if (m.id == mesgulSatir_) {
            eylemler << DpxParca::metin(QStringLiteral("İşleniyor…"), finHucreStili(gri500, 0, 11));
        } else {
            const QStringList e = this->eylemler(m);
            if (e.contains(u"odendi"))
                eylemler << finSatirDugmesi(Ikon{0xf058}, eylem(QStringLiteral("odendi")),
                                            QStringLiteral("Ödendi işaretle"), kYesil);
            if (e.contains(u"duzenle"))
                eylemler << finSatirDugmesi(Ikon{0xf304}, eylem(QStringLiteral("duzenle")),
                                            QStringLiteral("Düzenle"), kArduvaz);
            // The menu button appears only if the menu would have an entry; "belge_indir" needs no
            // test because it always comes with "belge". "_menu" is not among the keys of
            // eylemler: it only tells eylem to open the menu.
            if (e.contains(u"odenmedi") || e.contains(u"belge") || e.contains(u"sil"))
                eylemler << finSatirDugmesi(Ikon{0xf142}, eylem(QStringLiteral("_menu")),
                                            QStringLiteral("Diğer işlemler"), gri500);
        }
        s << DpxHucre::satirlar({eylemler});
        satirlar << s;
    }
    kart_->tablo()->satirlariAyarla(std::move(satirlar));
}

void MasraflarEkrani::menuAc(const MasrafSatiri &m) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("digerMenusu"));
    const QStringList e = eylemler(m);
    if (e.contains(u"odenmedi"))
        finMenuOgesi(&menu, QStringLiteral("odenmedi"), Ikon{0xf0e2}, QStringLiteral("Ödemeyi geri al"));
    if (e.contains(u"belge")) {
        finMenuOgesi(&menu, QStringLiteral("belge"), Ikon{0xf15b}, QStringLiteral("Belgeyi aç"));
        finMenuOgesi(&menu, QStringLiteral("belge_indir"), Ikon{0xf019}, QStringLiteral("Belgeyi indir"));
    }
    if (e.contains(u"sil")) {
        // The separator sets deletion apart from the entries above it and is left out when
        // deletion is the only entry.
        if (!menu.isEmpty())
            menu.addSeparator();
        finMenuOgesi(&menu, QStringLiteral("sil"), Ikon{0xf1f8}, QStringLiteral("Sil"), true);
    }
    // An empty key means that the menu was closed without a choice. Otherwise the key goes back
    // through eylem, so a menu entry and a row button with the same key do the same thing.
    if (const QString secim = menuSecimi(menu); !secim.isEmpty())
        eylem(m, secim);
}

void MasraflarEkrani::eylem(const MasrafSatiri &m, const QString &anahtar) {
    QPointer<MasraflarEkrani> ben(this);
    // isaret marks this row as busy when called with true and releases it with false. It goes to
    // the actions that send a request straight from the row; the form and the payment window get
    // none. A key that matches no branch does nothing.
    const std::function<void(bool)> isaret = satirIsareti(mesgulSatir_, m.id, true);
    if (anahtar == u"_menu")
        menuAc(m);
    else if (anahtar == u"duzenle")
        masrafFormu(this, oturum_, m);
    else if (anahtar == u"odendi")
        masrafOdendiPenceresi(this, oturum_, m);
    else if (anahtar == u"odenmedi")
        masrafOdenmedi(this, oturum_, m, isaret);
    else if (anahtar == u"sil")
        masrafSil(this, oturum_, m, isaret);
    else if (anahtar == u"belge" || anahtar == u"belge_indir")
        [](QPointer<MasraflarEkrani> e, Kapsayici *k, MasrafSatiri s, bool kaydet,
           std::function<void(bool)> i) -> QCoro::Task<> {
            i(true);
            co_await masrafBelgeAc(e, *k, std::move(s), kaydet);
            i(false);
        }(ben, &oturum_, m, anahtar == u"belge_indir", isaret);
}

QCoro::Task<> MasraflarEkrani::disaAktar() {
    // The query is read when the lambda runs, so the export follows the filters in force at that
    // moment.
    return listeyiDisaAktar([this] { return masrafIstemciProvider(oturum_).disaAktar(sorgu()); },
                            QStringLiteral("masraflar-"));
}

} // namespace tarvix
