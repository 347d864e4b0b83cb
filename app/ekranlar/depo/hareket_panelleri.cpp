/*
 * Builds the stock movement list's filter card and its table. The current query comes in through
 * HareketFiltreleri::ayarla, and a choice goes out as a changed copy through the callbacks. The
 * date fields show a new date only after the owner hands the query back, so the owner has to call
 * ayarla after each change. The table side turns each movement into ten cells, whose order has to
 * match the columns set up in the HareketTabloKarti constructor.
 */
#include "app/ekranlar/depo/hareket_panelleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/tarih_sorusu.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QRgb kKoyu = Tema::Palet::gri900;
constexpr QRgb kSoluk = Tema::Palet::gri400;

QLabel *etiket(const QString &metin, QRgb renk, qreal boyut, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    l->setFont(dpxYazi(boyut));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

DpxYaziStili gri() {
    DpxYaziStili s;
    s.boyut = 11.5;
    s.renk = QColor(Tema::Palet::gri500);
    return s;
}

// A renk of 0 means none was given and leaves the style's own colour in place; agirlik is passed
// on as it is, even when it is 0.
DpxYaziStili stil(int agirlik, QRgb renk = 0, int enFazlaSatir = 1) {
    DpxYaziStili s;
    s.agirlik = agirlik;
    if (renk)
        s.renk = QColor(renk);
    s.enFazlaSatir = enFazlaSatir;
    return s;
}

} // namespace

// ---- the date field

TarihAlani::TarihAlani(const QString &etiket, std::function<void(const QString &)> degisti, QWidget *ust)
    : QWidget(ust), etiket_(etiket), degisti_(std::move(degisti)) {
    setFixedSize(148, 38);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(etiket);
    // Clearing only reports an empty text. deger_ stays as it was until the owner answers with
    // degerAyarla, which also hides this button again.
    auto *temizle = new DpxDugme({.simge = Ikon{0xf00d},
                                  .eylem =
                                      [this] {
                                          if (degisti_)
                                              degisti_(QString());
                                      },
                                  .ipucu = QStringLiteral("Temizle"),
                                  .ic = {4, 4, 4, 4}},
                                 this);
    temizle->setObjectName(QStringLiteral("tarihTemizle"));
    temizle_ = temizle;
    temizle_->hide();
}

// The one place where deger_ changes. It does not call degisti_, so the owner can set a value from
// its own handler without starting a loop.
void TarihAlani::degerAyarla(const QString &deger) {
    deger_ = deger;
    temizle_->setVisible(!deger.isEmpty());
    // Placed by hand, 6 px from the right edge and centred in height, because the field has no
    // layout. The fixed size set in the constructor is why no resize handler has to repeat this.
    const QSize boyut = temizle_->sizeHint();
    temizle_->setGeometry(width() - boyut.width() - 6, (height() - boyut.height()) / 2, boyut.width(),
                          boyut.height());
    update();
}

// Month and day are padded to two digits, so the text can be read back with Qt::ISODate when the
// picker opens again and has the three parts goster expects.
QString TarihAlani::yaz(const QDate &gun) {
    return QStringLiteral("%1-%2-%3")
        .arg(gun.year())
        .arg(gun.month(), 2, 10, QChar(u'0'))
        .arg(gun.day(), 2, 10, QChar(u'0'));
}

// Only the number of parts is checked, not that they are digits. An empty text splits into one
// part and so comes back empty.
QString TarihAlani::goster(const QString &deger) {
    const QStringList p = deger.split(u'-');
    if (p.size() != 3)
        return deger;
    return p[2] + u'.' + p[1] + u'.' + p[0];
}

void TarihAlani::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(Tema::Palet::gri200), 1));
    p.setBrush(QColor(Tema::Palet::beyaz));
    // The half-pixel inset puts the 1 px pen on whole pixels; without it the antialiased border
    // would blur over two and be cut at the edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    ikonCiz(p, QRectF(10, 0, 14, height()), Ikon{0xf133}, 12, QColor(Tema::Palet::gri500));
    p.setFont(dpxYazi(13));
    p.setPen(QColor(deger_.isEmpty() ? kSoluk : kKoyu));
    // Room kept free on the right: 30 px while the clear button shows, 8 px without it. At a width
    // of 148 the date gets 88 px and the placeholder 110 px.
    const int sag = deger_.isEmpty() ? 8 : 30;
    p.drawText(QRectF(30, 0, width() - 30 - sag, height()), Qt::AlignVCenter | Qt::AlignLeft,
               deger_.isEmpty() ? etiket_ : goster(deger_));
}

void TarihAlani::mouseReleaseEvent(QMouseEvent *olay) {
    // A release outside the field does nothing, so a press can be taken back by dragging away. The
    // task sec returns is dropped here; the coroutine runs on by itself.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        sec();
}

QCoro::Task<> TarihAlani::sec() {
    // The field may be destroyed while the picker is open. The guarded pointer turns null then,
    // and it has to be tested after the co_await before any member is touched.
    QPointer<TarihAlani> ben(this);
    const QDate bugun = QDate::currentDate();
    // An empty or unreadable value gives an invalid date, and the picker then opens on today.
    const QDate secili = QDate::fromString(deger_, Qt::ISODate);
    QString baslik = etiket_ + QStringLiteral(" tarihi");
    // The range runs from 1 January five years back to 31 December of next year: during 2025, from
    // 01.01.2020 to 31.12.2026.
    const std::optional<QDate> gun =
        co_await dpxTarihSor(window(), secili.isValid() ? secili : bugun, QDate(bugun.year() - 5, 1, 1),
                             QDate(bugun.year() + 1, 12, 31), std::move(baslik));
    if (!ben || !gun || !degisti_)
        co_return;
    // Called through a copy in the coroutine's frame, since the handler may lead to this field
    // being deleted, and the member function would be destroyed while it runs.
    const auto degisti = degisti_;
    degisti(TarihAlani::yaz(*gun));
}

// ---- the filter card

QList<std::pair<QString, QString>> HareketFiltreleri::tipler() {
    // The keys are the values the query carries as tip. The empty key stands for no filter,
    // because HareketSorgusu::sorgu leaves empty texts out.
    return {{QString(), QStringLiteral("Tüm hareket tipleri")},
            {QStringLiteral("giris"), QStringLiteral("Giriş")},
            {QStringLiteral("cikis"), QStringLiteral("Çıkış")},
            {QStringLiteral("transfer"), QStringLiteral("Transfer")},
            {QStringLiteral("sayim"), QStringLiteral("Sayım")},
            {QStringLiteral("fire"), QStringLiteral("Fire")},
            {QStringLiteral("iade"), QStringLiteral("İade")},
            {QStringLiteral("uretim_giris"), QStringLiteral("Üretim Girişi")},
            {QStringLiteral("uretim_cikis"), QStringLiteral("Üretim Çıkışı")},
            {QStringLiteral("siparis_kesinti"), QStringLiteral("Sipariş Kesinti")}};
}

HareketFiltreleri::HareketFiltreleri(DpxGirdi *arama, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    // Two fixed rows rather than one that wraps: the card sizes itself by its body's hint, which
    // a wrapping row does not give for the width it ends up with.
    auto *govde = new QWidget;
    auto *satirlar = dpxDikeyDuzen(govde, 10, {14, 12, 14, 12});
    auto *sira = dpxYatayDuzen(nullptr, 8);
    auto *ikinci = dpxYatayDuzen(nullptr, 8);
    satirlar->addLayout(sira);
    satirlar->addLayout(ikinci);
    // Each control passes a change with just its own field set, and kopya takes the other filters
    // from sorgu_. The query is read at the moment of the choice, so it is the one last given to
    // ayarla.
    const auto filtrele = [this](HareketSorgusu::Degisim d) {
        if (eylemler_.filtrele)
            eylemler_.filtrele(sorgu_.kopya(d));
    };
    // Id 0 stands for all warehouses and is not sent with the query. The real warehouses, like the
    // sources below, are added by ayarla once the options are there.
    depo_ = new DpxSecici<qint64>(0, {{0, QStringLiteral("Tüm depolar")}},
                                  [filtrele](const qint64 &id) { filtrele({.depoId = id}); });
    QList<DpxSecenek<QString>> tipOgeleri;
    for (const auto &[anahtar, ad] : tipler())
        tipOgeleri.append({anahtar, ad});
    tip_ =
        new DpxSecici<QString>(QString(), tipOgeleri, [filtrele](const QString &t) { filtrele({.tip = t}); });
    kaynak_ = new DpxSecici<QString>(QString(), {{QString(), QStringLiteral("Tüm kaynaklar")}},
                                     [filtrele](const QString &k) { filtrele({.kaynak = k}); });
    tarih1_ = new TarihAlani(QStringLiteral("Başlangıç"),
                             [filtrele](const QString &t) { filtrele({.tarih1 = t}); });
    tarih2_ =
        new TarihAlani(QStringLiteral("Bitiş"), [filtrele](const QString &t) { filtrele({.tarih2 = t}); });
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"), .simge = Ikon{0xf00d}, .eylem = [this] {
                                 if (eylemler_.temizle)
                                     eylemler_.temizle();
                             }});
    temizle_->setObjectName(QStringLiteral("temizle"));
    sayim_ = etiket(QString(), Tema::Palet::gri500, 12.5, nullptr);
    // Each field keeps its width where there is room and gives some up where there is not (the
    // barcode station beside the list at 1400 px): a fixed row wider than the page scrolled the
    // whole page sideways and cut the table's last columns.
    const std::pair<QWidget *, int> genislikler[] = {{arama, 260}, {depo_, 170}, {tip_, 165}, {kaynak_, 190}};
    // The minimum is two thirds of the full width in whole pixels: 260 gives 173, 170 gives 113,
    // 165 gives 110 and 190 gives 126. The four fields can so shrink from 785 to 522 px together,
    // gaps not counted.
    for (const auto &[w, genislik] : genislikler) {
        w->setMinimumWidth(genislik * 2 / 3);
        w->setMaximumWidth(genislik);
        // The fields were made without a parent; the layout gives them one, and this goes for the
        // caller's search box too. With stretch 1 they take spare width up to their maximum, and
        // the stretch at the end takes what is left.
        sira->addWidget(w, 1);
    }
    sira->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{tarih1_, tarih2_, temizle_, sayim_})
        ikinci->addWidget(w);
    ikinci->addStretch();
    // Drawn as the kit's card, but by a style sheet: a DpxKart takes its body's first height and
    // keeps it, which cuts the second row off.
    govde->setObjectName(QStringLiteral("hareketFiltreKarti"));
    govde->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the border and background on the card itself; a bare rule would be
    // inherited by the fields inside. The styled-background attribute has a plain QWidget paint
    // them.
    govde->setStyleSheet(
        QStringLiteral("#hareketFiltreKarti { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200))
            .arg(DpxKart::kKose));
    auto *duzen = dpxDikeyDuzen(this);
    duzen->addWidget(govde);
}

// Null secenekler means the options are not known yet: both lists then hold just their "all"
// entry.
void HareketFiltreleri::ayarla(const HareketSorgusu &sorgu, const HareketSecenekleri *secenekler,
                               qint64 toplam) {
    // Kept as the base of the next choice; a stale copy here would bring back filters that have
    // since been changed.
    sorgu_ = sorgu;
    QList<DpxSecenek<qint64>> depolar{{0, QStringLiteral("Tüm depolar")}};
    QList<DpxSecenek<QString>> kaynaklar{{QString(), QStringLiteral("Tüm kaynaklar")}};
    if (secenekler) {
        for (const IdAd &d : secenekler->depolar)
            depolar.append({d.id, d.ad});
        for (const KaynakSecenegi &k : secenekler->kaynaklar)
            kaynaklar.append({k.deger, k.etiket});
    }
    if (depolar.size() != depo_->ogeler().size())
        depo_->setOgeler(depolar);
    if (kaynaklar.size() != kaynak_->ogeler().size())
        kaynak_->setOgeler(kaynaklar);
    // Set after the options, so that a value arriving together with its list already finds its
    // entry there.
    depo_->setDeger(sorgu.depoId);
    tip_->setDeger(sorgu.tip);
    kaynak_->setDeger(sorgu.kaynak);
    tarih1_->degerAyarla(sorgu.tarih1);
    tarih2_->degerAyarla(sorgu.tarih2);
    // The page does not count as a filter: page 3 of the unfiltered list shows no clear button.
    temizle_->setVisible(sorgu.acikFiltre() > 0);
    sayim_->setText(sayiTr(double(toplam)) + QStringLiteral(" kayıt"));
}

// ---- rows

QString onceSonraMetni(const DepoHareketi &h) {
    // Quantities keep their decimals: 1,5 kg rounded to "2" would be a wrong stock figure.
    if (!h.oncekiMiktar)
        return QStringLiteral("—");
    // A missing balance after the movement is written as 0, while a missing one before it has
    // already given the dash.
    return dpxSay(*h.oncekiMiktar) + QStringLiteral(" → ") + dpxSay(h.sonrakiMiktar.value_or(0));
}

DpxHucre depoHucresi(const DepoHareketi &h) {
    // Both sides of a transfer are kept even when a name is missing: an empty source with the
    // target "Merkez" reads "?", arrow, "Merkez", so the direction stays clear.
    if (h.hareketTipi == u"transfer") {
        const QString kaynak = h.kaynakDepoAd.isEmpty() ? QStringLiteral("?") : h.kaynakDepoAd;
        const QString hedef = h.hedefDepoAd.isEmpty() ? QStringLiteral("?") : h.hedefDepoAd;
        return DpxHucre::satirlar(
            {{DpxParca::metin(kaynak), DpxParca::simge(Ikon{0xf061}, QColor(Tema::Palet::gri400), 9),
              DpxParca::metin(hedef)}});
    }
    // The movement's own warehouse wins, then the source, then the target; the dash is left for a
    // movement that names none of them.
    for (const QString *ad : {&h.depoAd, &h.kaynakDepoAd, &h.hedefDepoAd})
        if (!ad->isEmpty())
            return DpxHucre(*ad);
    return DpxHucre(QStringLiteral("—"));
}

DpxSatir hareketSatiri(const DepoHareketi &h) {
    QString zaman = h.createdAt;
    // Only the first space is replaced, which turns "2025-03-05 14:30:00" into the ISO form with a
    // T; a text that already has the T passes unchanged. It is shown as "05.03.2025" over "14:30"
    // with no conversion to local time, and an unreadable text gives the dash.
    const qsizetype bosluk = zaman.indexOf(u' ');
    if (bosluk >= 0)
        zaman[bosluk] = u'T';
    const QDateTime an = QDateTime::fromString(zaman, Qt::ISODate);
    DpxHucre tarih =
        an.isValid() ? DpxHucre::satirlar({{DpxParca::metin(an.toString(QStringLiteral("dd.MM.yyyy")))},
                                           {DpxParca::metin(an.toString(QStringLiteral("HH:mm")), gri())}})
                     : DpxHucre(QStringLiteral("—"));
    // The first line is always there, with a dash for a missing name, and the code line is added
    // only when there is one. The recipient, reason and source cells are built the same way.
    QList<DpxHucreSatiri> urun{{DpxParca::metin(h.kartAd.isEmpty() ? QStringLiteral("—") : h.kartAd,
                                                stil(QFont::DemiBold, kKoyu, 2))}};
    if (!h.kartKod.isEmpty())
        urun.append({DpxParca::metin(h.kartKod, gri())});
    QList<DpxHucreSatiri> kime{
        {DpxParca::metin(h.kimeVerildi.isEmpty() ? QStringLiteral("—") : h.kimeVerildi)}};
    if (!h.teslimAlan.isEmpty())
        kime.append({DpxParca::metin(QStringLiteral("Teslim: ") + h.teslimAlan, gri())});
    // The reason for the handover comes before the free description; when both are filled in, the
    // description is not shown in the row.
    const QString nedenMetni = !h.verilisNedeni.isEmpty() ? h.verilisNedeni
                               : !h.aciklama.isEmpty()    ? h.aciklama
                                                          : QStringLiteral("—");
    QList<DpxHucreSatiri> neden{{DpxParca::metin(nedenMetni, stil(0, 0, 2))}};
    if (!h.projeAd.isEmpty())
        neden.append({DpxParca::simge(Ikon{0xf07b}, QColor(Tema::Palet::gri500), 9),
                      DpxParca::metin(h.projeAd, gri())});
    const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("muted"));
    // Up to three lines: the source as a pill or a dash, then the invoice number, then the
    // reference. The last two appear even when the source label is empty.
    QList<DpxHucreSatiri> kaynak{
        {h.kaynakEtiketi.isEmpty()
             ? DpxParca::metin(QStringLiteral("—"))
             : DpxParca::pill({.metin = h.kaynakEtiketi, .arka = arka, .yazi = yazi, .ikon = {}})}};
    if (!h.faturaNo.isEmpty())
        kaynak.append({DpxParca::simge(Ikon{0xf15c}, QColor(Tema::Palet::gri500), 9),
                       DpxParca::metin(h.faturaNo, gri())});
    if (!h.kaynakReferans.isEmpty())
        kaynak.append({DpxParca::metin(h.kaynakReferans, gri())});
    // Trimmed first, so a name of nothing but spaces also ends up as the dash.
    const QString kullanici = h.kullanici.trimmed();
    // The order is that of the table's columns, so a cell added or moved here needs the same
    // change in the HareketTabloKarti constructor. Trimming the quantity drops the space left
    // behind when the unit is empty.
    return {
        tarih,
        DpxHucre::satirlar(urun),
        DpxHucre::pill(DpxPill::hareketTipi(h.hareketTipi)),
        DpxHucre::metin((dpxSay(h.miktar) + u' ' + h.birim).trimmed(), stil(QFont::Bold)),
        DpxHucre::metin(onceSonraMetni(h), stil(0, Tema::Palet::gri500)),
        depoHucresi(h),
        DpxHucre::satirlar(kime),
        DpxHucre::satirlar(neden),
        DpxHucre::satirlar(kaynak),
        DpxHucre::metin(kullanici.isEmpty() ? QStringLiteral("—") : kullanici, stil(0, Tema::Palet::gri500))};
}

// ---- the table card

HareketTabloKarti::HareketTabloKarti(QWidget *ust)
    : DpxListeKarti(
          {DpxSutun::sabit(QStringLiteral("Tarih"), 86), DpxSutun::esnek(QStringLiteral("Ürün"), 26),
           DpxSutun::sabit(QStringLiteral("Tip"), 112), DpxSutun::sabit(QStringLiteral("Miktar"), 96, true),
           DpxSutun::sabit(QStringLiteral("Önce → Sonra"), 112, true),
           DpxSutun::esnek(QStringLiteral("Depo"), 14),
           DpxSutun::esnek(QStringLiteral("Kime / Teslim Alan"), 15),
           DpxSutun::esnek(QStringLiteral("Neden"), 20), DpxSutun::esnek(QStringLiteral("Kaynak"), 16),
           DpxSutun::esnek(QStringLiteral("Kullanıcı"), 13)},
          1080, ust) {
    tablo()->setObjectName(QStringLiteral("hareketTablosu"));
}

// The pager can be null, which gives an empty text here and null from the two arrow getters;
// callers have to test those before use.
QString HareketTabloKarti::sayfaMetni() const {
    return sayfalama() ? sayfalama()->sayimMetni() : QString();
}

DpxDugme *HareketTabloKarti::onceki() const {
    return sayfalama() ? sayfalama()->gidilenOnceki() : nullptr;
}

DpxDugme *HareketTabloKarti::sonraki() const {
    return sayfalama() ? sayfalama()->gidilenSonraki() : nullptr;
}

// The empty state is set here and replaces whatever the caller put in gorunum.bos.
void HareketTabloKarti::goster(Gorunum gorunum, const HareketListesi *liste) {
    gorunum.bos = {.simge = Ikon{0xf362}, .metin = QStringLiteral("Filtreyle eşleşen hareket yok.")};
    ayarla(std::move(gorunum));
    // Asked only after ayarla has taken the new state. In any state but the list, or without a
    // list, this method builds no rows.
    if (hal() != Hal::liste || !liste)
        return;
    QList<DpxSatir> satirlar;
    satirlar.reserve(liste->items.size());
    for (const DepoHareketi &h : liste->items)
        satirlar.append(hareketSatiri(h));
    tablo()->satirlariAyarla(std::move(satirlar));
}

} // namespace tarvix
