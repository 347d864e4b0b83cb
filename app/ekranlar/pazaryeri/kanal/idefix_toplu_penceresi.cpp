/*
 * Builds a three-page body over IdfTopluDenetleyici, which holds the state, and wraps it in a form
 * window whose result the caller awaits. User input goes to the controller's methods; its
 * guncellendi signal leads back to ciz, which shows the page of the current step. The selection
 * page is refilled on redraw, the preview is built when it opens and then only refreshed, and the
 * result page gets new rows appended. ciz ends with durumDegisti, from which the window takes its
 * busy state and button label. Flows that await another window hold the body through a QPointer
 * and test it before going on.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_parcalar.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QLabel *yazi(const QString &m, int px, QFont::Weight a, quint32 renk, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(m, px, a, renk, ust);
    // Product names, category paths and result messages end up in these labels. With Qt's
    // automatic format, a name containing HTML tags would be rendered as rich text instead of
    // shown as it is.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

// A drawn check box for a row of the card table.
DpxParca kutu(bool secili, std::function<void()> eylem) {
    return DpxParca{
        DpxParca::Ozel{.boyut = QSizeF(18, 18),
                       .ciz =
                           [secili](QPainter &p, const QRectF &r) {
                               p.setRenderHint(QPainter::Antialiasing);
                               // The inset leaves room for the outline, whose 1.5 wide pen reaches
                               // 0.75 beyond the path. In an 18 x 18 cell at the origin the box
                               // runs from (1, 1) to (17, 17), and the tick goes from (4.5, 9.5)
                               // through (7.5, 12.5) to (13.5, 5.5).
                               const QRectF k = r.adjusted(1, 1, -1, -1);
                               p.setPen(QPen(QColor::fromRgba(secili ? P::mavi600 : P::gri400), 1.5));
                               p.setBrush(secili ? QColor::fromRgba(P::mavi600) : QColor::fromRgba(P::beyaz));
                               p.drawRoundedRect(k, 4, 4);
                               if (secili) {
                                   p.setPen(QPen(QColor::fromRgba(P::beyaz), 2));
                                   p.drawPolyline(QPolygonF{k.topLeft() + QPointF(3.5, 8.5),
                                                            k.topLeft() + QPointF(6.5, 11.5),
                                                            k.topLeft() + QPointF(12.5, 4.5)});
                               }
                           },
                       .eylem = std::move(eylem)}};
}

} // namespace

// The widgets the draw methods need again after construction. The pointers do not own: the widgets
// belong to their Qt parents, and the three pages to the stack.
struct IdfTopluGovdesi::Parcalar {
    QLabel *hata;
    QStackedWidget *yigin;
    // Selection
    QWidget *secim;
    DpxGirdi *arama;
    SarmaliDuzen *ciplerDuzeni;
    QWidget *cipler;
    QLabel *sayac, *bekliyor;
    DpxBos *bos;
    DpxTablo *tablo;
    DpxSayfalama *sayfalama;
    // Preview
    QWidget *onizleme;
    QVBoxLayout *onizlemeDuzeni;
    // Null until onizlemeKur has run; durumlariGuncelle tests it.
    QLabel *ozet = nullptr;
    // One label and one badge per product row, in the order of the controller's urunler().
    // durumlariGuncelle pairs them by index, so a row must add to both lists.
    QList<QLabel *> engeller;
    QList<DpxPill *> hazirRozetleri;
    // These hold pickers only for products with brands to choose from and for attributes with
    // listed values, so an index would not match urunler(). Each entry carries its key instead.
    QList<std::pair<qint64, DpxSecici<QString> *>> markaSeciciler;
    QList<std::pair<QString, DpxSecici<QString> *>> degerSeciciler;
    // Result
    QWidget *sonuc;
    QWidget *sonucCizgi;
    QVBoxLayout *sonucDuzeni;
};

IdfTopluGovdesi::IdfTopluGovdesi(Kapsayici &oturum, IdefixUrunDenetleyici &urunler, QWidget *ust)
    : QWidget(ust), oturum_(oturum), urunler_(urunler), d_(new IdfTopluDenetleyici(oturum, urunler, this)),
      p_(std::make_unique<Parcalar>()) {
    setObjectName(QStringLiteral("idf-toplu"));
    Parcalar &p = *p_;
    auto *dizi = dpxDikeyDuzen(this, 8);
    p.hata = idfUyari({}, idf_renk::kirmizi, this);
    p.hata->setObjectName(QStringLiteral("idf-t-hata"));
    dizi->addWidget(p.hata);
    p.yigin = new QStackedWidget(this);
    dizi->addWidget(p.yigin);

    // The pages are made without a parent; addWidget on the stack takes them over.
    p.secim = new QWidget;
    auto *s = new QVBoxLayout(p.secim);
    s->setContentsMargins(0, 0, 0, 0);
    s->setSpacing(10);
    auto *ust1 = new QHBoxLayout;
    ust1->setSpacing(8);
    p.arama = new DpxGirdi({.ipucu = QStringLiteral("Ad, kod, barkod"), .degisti = [this](const QString &m) {
                                d_->aramaYaz(m);
                            }});
    p.arama->setObjectName(QStringLiteral("idf-t-arama"));
    p.arama->setFixedWidth(260);
    ust1->addWidget(p.arama);
    p.cipler = new QWidget(p.secim);
    p.ciplerDuzeni = new SarmaliDuzen(6, 6, false, p.cipler);
    ust1->addWidget(p.cipler, 1);
    p.sayac = yazi({}, 13, QFont::Medium, P::gri500, p.secim);
    // yazi turns wrapping on, which would let the chips beside it squeeze this short counter onto
    // several lines.
    p.sayac->setWordWrap(false);
    ust1->addWidget(p.sayac);
    s->addLayout(ust1);
    p.bekliyor = yazi(QStringLiteral("Yükleniyor…"), 14, QFont::Normal, P::gri500, p.secim);
    p.bekliyor->setAlignment(Qt::AlignCenter);
    p.bekliyor->setMinimumHeight(120);
    s->addWidget(p.bekliyor);
    p.bos = new DpxBos(Ikon{0xf466}, QStringLiteral("Barkodlu satış stok kartı bulunamadı."), p.secim);
    s->addWidget(p.bos);
    p.tablo = new DpxTablo({DpxSutun::sabit(QString(), 40), DpxSutun::esnek(QStringLiteral("Ürün"), 3),
                            DpxSutun::sabit(QStringLiteral("Barkod"), 150),
                            DpxSutun::sabit(QStringLiteral("Stok"), 60, true),
                            DpxSutun::sabit(QStringLiteral("idefix"), 150), DpxSutun::sabit(QString(), 190)},
                           940, p.secim);
    p.tablo->setObjectName(QStringLiteral("idf-t-tablo"));
    s->addWidget(p.tablo);
    p.sayfalama = new DpxSayfalama({.etiketli = true, .kenar = {}}, p.secim);
    s->addWidget(p.sayfalama);
    p.yigin->addWidget(p.secim);

    p.onizleme = new QWidget;
    p.onizlemeDuzeni = new QVBoxLayout(p.onizleme);
    p.onizlemeDuzeni->setContentsMargins(0, 0, 0, 0);
    p.onizlemeDuzeni->setSpacing(8);
    p.yigin->addWidget(p.onizleme);

    p.sonuc = new QWidget;
    auto *r = new QVBoxLayout(p.sonuc);
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(8);
    p.sonucCizgi = new QWidget(p.sonuc);
    p.sonucCizgi->setFixedHeight(2);
    r->addWidget(p.sonucCizgi);
    // The rows get a layout of their own, apart from the progress line and the stretch, because
    // sonucCiz takes its item count as the number of rows already drawn.
    p.sonucDuzeni = new QVBoxLayout;
    p.sonucDuzeni->setSpacing(10);
    r->addLayout(p.sonucDuzeni);
    r->addStretch(1);
    p.yigin->addWidget(p.sonuc);

    // Connected before the first read starts, so that a change told during the yukle call itself
    // is drawn too.
    connect(d_, &IdfTopluDenetleyici::guncellendi, this, &IdfTopluGovdesi::ciz);
    ciz();
    // A QCoro task starts running at the call, and destroying the Task object does not cancel the
    // coroutine. The read therefore goes on after the constructor has returned.
    QCoro::Task<> t = d_->yukle();
}

// Defined here because the header only declares Parcalar, and unique_ptr needs the complete type
// to delete it.
IdfTopluGovdesi::~IdfTopluGovdesi() = default;

// The label follows the step and, in the selection, the count: with three cards chosen it reads
// "Önizle (3)". The window compares this text to tell when its button needs a new label.
QString IdfTopluGovdesi::birincilEtiket() const {
    switch (d_->adim()) {
    case IdfTopluAdim::secim:
        return QStringLiteral("Önizle (") + QString::number(d_->secim().size()) + u')';
    case IdfTopluAdim::onizleme:
        return QStringLiteral("Hazır ürünleri gönder");
    case IdfTopluAdim::sonuc:
        return QStringLiteral("Kapat");
    }
    // The switch covers the three steps, so only a value outside the enum would get here.
    return {};
}

namespace {

// Asks for confirmation, then sends. The pointer is used untested up to the first co_await because
// birincil calls this on a living body and nothing has suspended yet.
QCoro::Task<> gonderAkisi(QPointer<IdfTopluGovdesi> g) {
    const std::optional<std::pair<QString, QStringList>> o = g->denetleyici().onay();
    // With no product ready, onay() has set the controller's error and there is nothing to
    // confirm.
    if (!o)
        co_return;
    QCoro::Task<bool> onay = dpxOnay(g, o->first, QStringLiteral("Evet, gönder"), {.maddeler = o->second});
    const bool evet = co_await std::move(onay);
    // The body can be destroyed while the question is open, so the pointer is tested before the
    // answer is used.
    if (!g || !evet)
        co_return;
    QCoro::Task<> t = g->denetleyici().gonder();
    co_await std::move(t);
}

// The session and the products controller come in as pointers copied into the coroutine's frame,
// not read from the body, which may be gone once the single window closes. Both objects must
// outlive that window.
QCoro::Task<> tekGonder(QPointer<IdfTopluGovdesi> g, Kapsayici *oturum, IdefixUrunDenetleyici *urunler,
                        qint64 id, QString ad) {
    QCoro::Task<std::optional<bool>> t = idfGonderPenceresi(g, *oturum, *urunler, id, std::move(ad));
    const std::optional<bool> s = co_await std::move(t);
    // Three cases end without a call: the body is gone, the window gave no value, or it answered
    // false. Only a true answer is passed on to the controller.
    if (g && s && *s)
        g->denetleyici().tekGonderildi();
}

} // namespace

// A press during a running action is dropped, whatever the step. In the result step this also
// means that "Kapat" does nothing until the sending has ended.
void IdfTopluGovdesi::birincil() {
    if (d_->mesgul())
        return;
    switch (d_->adim()) {
    case IdfTopluAdim::secim: {
        QCoro::Task<> t = d_->hazirla();
        return;
    }
    case IdfTopluAdim::onizleme: {
        QCoro::Task<> t = gonderAkisi(this);
        return;
    }
    case IdfTopluAdim::sonuc:
        // The body does not know its window, so it climbs the parent chain, itself included, to
        // the first DpxFormPenceresi and ends that with the changed flag. Outside such a window
        // the general dialog close takes the same flag.
        for (QWidget *w = this; w; w = w->parentWidget())
            if (auto *p = qobject_cast<DpxFormPenceresi *>(w)) {
                p->bitir(d_->degisti());
                return;
            }
        dpxDiyalogKapat(this, d_->degisti());
        return;
    }
}

// The single redraw for every change the controller tells. The error line sits above the stack, so
// it shows in all three steps.
void IdfTopluGovdesi::ciz() {
    Parcalar &p = *p_;
    p.hata->setVisible(d_->hata().has_value());
    p.hata->setText(d_->hata().value_or(QString()));
    switch (d_->adim()) {
    case IdfTopluAdim::secim:
        p.yigin->setCurrentWidget(p.secim);
        secimCiz();
        break;
    case IdfTopluAdim::onizleme:
        // Built only on entering the step, while another page is still current. onizlemeKur
        // appends to its layout and lists, so running it at each change would double the rows and
        // replace the field the user is typing in.
        if (p.yigin->currentWidget() != p.onizleme) {
            onizlemeKur();
            p.yigin->setCurrentWidget(p.onizleme);
        }
        durumlariGuncelle();
        break;
    case IdfTopluAdim::sonuc:
        p.yigin->setCurrentWidget(p.sonuc);
        sonucCiz();
        break;
    }
    // Sent last, after the page matches the step. The call from the constructor has no listener
    // yet, which is why idfTopluPenceresi passes the first label itself.
    Q_EMIT durumDegisti();
}

void IdfTopluGovdesi::secimCiz() {
    Parcalar &p = *p_;
    // The chips are made anew so that the marked one follows the filter; without emptying the
    // layout, each redraw would add three more.
    dpxDuzeniBosalt(p.ciplerDuzeni);
    static const std::pair<const char *, const char *> kFiltreler[] = {
        {"gonderilmemis", "Gönderilmemiş"}, {"idefixte", "idefix'te"}, {"", "Tümü"}};
    for (const auto &[anahtar, etiket] : kFiltreler) {
        const QString a = QString::fromLatin1(anahtar);
        auto *c = new PzmCip(
            QString::fromUtf8(etiket), std::nullopt, d_->filtre() == a, QColor::fromRgba(P::mavi600),
            [this, a] { d_->filtreSec(a); }, QString(), p.cipler);
        c->setObjectName(QStringLiteral("idf-t-filtre-") + a);
        p.ciplerDuzeni->addWidget(c);
    }
    p.sayac->setText(QStringLiteral("Seçili ") + QString::number(d_->secim().size()) + QStringLiteral("/10"));
    const std::optional<Json> &l = d_->liste();
    // Shown only while there is neither a list nor an error, so a failed first read leaves the
    // error line alone instead of a lasting loading text.
    p.bekliyor->setVisible(!l && !d_->hata());
    const QList<Json> satirlar = l ? azL(azAlan(*l, "satirlar")) : QList<Json>{};
    // Needs a list that was read and has no rows; a list not yet read must not look like an empty
    // result.
    p.bos->setVisible(l && satirlar.isEmpty());
    p.tablo->setVisible(!satirlar.isEmpty());
    QList<DpxSatir> hucreler;
    for (const Json &j : satirlar) {
        const qint64 id = azI(azAlan(j, "id"));
        const QString ad = azS(azAlan(j, "ad"));
        // The row's click asks for the opposite of the state drawn here, so the table has to be
        // redrawn after a selection changes or the next click would repeat the same request.
        const bool secili = d_->secili(id);
        const QString durum = azS(azAlan(j, "idefix_durum"));
        hucreler << DpxSatir{
            DpxHucre::parca(kutu(secili,
                                 [this, id, ad, secili] {
                                     // A false answer means the selection was full and stayed as
                                     // it was, so the box is unchanged and the user is told why.
                                     if (!d_->sec(id, ad, !secili))
                                         dpxBildirim(this, QStringLiteral("En çok 10 ürün seçilebilir."),
                                                     {.hata = true});
                                 })),
            ad,
            azS(azAlan(j, "barkod")),
            QString::number(azI(azAlan(j, "stok"))),
            durum.isEmpty() ? QStringLiteral("—") : durum,
            DpxHucre::parca(DpxParca::dugme(
                {.etiket = QStringLiteral("Tek gönder"),
                 .eylem = [this, id, ad] { QCoro::Task<> t = tekGonder(this, &oturum_, &urunler_, id, ad); },
                 .ic = {8, 4, 8, 4}}))};
    }
    p.tablo->satirlariAyarla(hucreler);
    // Page, size and total come from the page that was read, not from the controller's requested
    // page, so the pager describes the rows on display. Without a list it gets total 0, size 0 and
    // page 1.
    const qint64 toplam = l ? azI(azAlan(*l, "toplam")) : 0, adet = l ? azI(azAlan(*l, "adet")) : 0,
                 sayfa = l ? azI(azAlan(*l, "sayfa")) : 1;
    const int sayfalar = idfSayfaSayisi(toplam, adet);
    p.sayfalama->setVisible(sayfalar > 1);
    p.sayfalama->ayarla({.sayfa = int(sayfa),
                         .sayfaSayisi = sayfalar,
                         .sayfaDegisti = [this](int s) { d_->sayfaGit(s); },
                         .sayim = idfSayfalamaMetni(toplam, adet, sayfa, QStringLiteral("kart")),
                         .etiketli = true,
                         .kenar = {}});
}

// Lays out one grid row per product, then one block of mandatory attributes per category. Texts
// for blockers, badges and the summary stay open here; durumlariGuncelle fills them right after,
// and again at each later change.
void IdfTopluGovdesi::onizlemeKur() {
    Parcalar &p = *p_;
    p.ozet = yazi({}, 13, QFont::Medium, P::gri700, p.onizleme);
    p.onizlemeDuzeni->addWidget(p.ozet);
    auto *izgara = new QWidget(p.onizleme);
    izgara->setMinimumWidth(960);
    auto *g = new QGridLayout(izgara);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);
    const QStringList basliklar{QStringLiteral("ÜRÜN"),     QStringLiteral("FİYAT"), QStringLiteral("STOK"),
                                QStringLiteral("KATEGORİ"), QStringLiteral("MARKA"), QStringLiteral("DURUM")};
    // Headings 1 and 2, price and stock, are aligned right like the numbers under them.
    for (int c = 0; c < basliklar.size(); ++c)
        g->addWidget(yazi(basliklar[c], 11, QFont::DemiBold, P::gri500, izgara), 0, c,
                     c == 1 || c == 2 ? Qt::AlignRight : Qt::AlignLeft);
    int satir = 1;
    for (const IdfTopluUrun &u : d_->urunler()) {
        g->addWidget(yazi(u.gosterilenAd(), 13, QFont::Medium, P::gri900, izgara), satir, 0);
        g->addWidget(yazi(azPara(u.fiyat), 13, QFont::Normal, P::gri900, izgara), satir, 1, Qt::AlignRight);
        g->addWidget(yazi(QString::number(u.stok), 13, QFont::Normal, P::gri900, izgara), satir, 2,
                     Qt::AlignRight);
        g->addWidget(
            yazi(u.katYol.isEmpty() ? QStringLiteral("—") : u.katYol, 12, QFont::Normal, P::gri700, izgara),
            satir, 3);
        // No options means there is nothing to pick: the product's brand name is shown, or a dash
        // when it has none.
        if (u.markaSecenekleri.isEmpty()) {
            g->addWidget(yazi(u.markaAd.isEmpty() ? QStringLiteral("—") : u.markaAd, 13, QFont::Normal,
                              P::gri900, izgara),
                         satir, 4);
        } else {
            // The first option has an empty key, so a card without a pick, for which value()
            // returns an empty string, shows "Seçin".
            QList<DpxSecenek<QString>> l{{QString(), QStringLiteral("Seçin")}};
            for (const auto &[id, ad] : u.markaSecenekleri)
                l.append({id, ad});
            // The id is copied for the handler, which runs long after the loop's product reference
            // has ended.
            const qint64 kart = u.kartId;
            auto *s = new DpxSecici<QString>(
                d_->secimler().markalar.value(kart), l,
                [this, kart](const QString &v) { d_->markaSec(kart, v); }, izgara);
            s->setObjectName(QStringLiteral("idf-t-marka-") + QString::number(kart));
            p.markaSeciciler.append({kart, s});
            s->setFixedWidth(170);
            g->addWidget(s, satir, 4);
        }
        // Both the blocker text and the "Hazır" badge are created for each row; durumlariGuncelle
        // then shows exactly one of them.
        auto *durum = new QWidget(izgara);
        auto *dd = dpxYatayDuzen(durum);
        QLabel *engel = yazi({}, 12, QFont::Medium, P::kirmizi600, durum);
        dd->addWidget(engel);
        DpxPill *hazir = idfRozet(QStringLiteral("Hazır"), idf_renk::yesil, u.gorselUyari, durum);
        dd->addWidget(hazir);
        dd->addStretch(1);
        p.engeller << engel;
        p.hazirRozetleri << hazir;
        g->addWidget(durum, satir, 5);
        ++satir;
    }
    g->setColumnStretch(0, 3);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 2);
    p.onizlemeDuzeni->addWidget(izgara);
    for (const IdfTopluKategori &k : d_->kategoriler()) {
        // Without mandatory attributes the category gets no block at all, and its warning is not
        // shown either.
        if (k.zorunlu.isEmpty())
            continue;
        p.onizlemeDuzeni->addWidget(
            idfBaslikYazi(k.yol + QStringLiteral(" — zorunlu özellikler"), p.onizleme));
        if (!k.uyari.isEmpty())
            p.onizlemeDuzeni->addWidget(idfUyari(k.uyari, idf_renk::amber, p.onizleme));
        auto *alanlar = new QWidget(p.onizleme);
        auto *ad = new SarmaliDuzen(10, 8, false, alanlar);
        for (const IdfTopluOzellik &o : k.zorunlu) {
            // The key is made from the category and the attribute, without the product. One field
            // thus holds the value for the whole category, and an attribute met in two categories
            // gets two separate fields.
            const QString anahtar = idfTopluAnahtar(k.id, o.id);
            QWidget *ic;
            // An ozel attribute takes free text; the others offer their listed values. The text
            // field gets its value only here and is not kept for refreshing, so later updates
            // leave the user's cursor alone.
            if (o.ozel) {
                ic = new DpxGirdi({.metin = d_->secimler().metinler.value(anahtar),
                                   .degisti = [this, anahtar](const QString &m) {
                                       d_->metinYaz(anahtar, m);
                                   }});
            } else {
                QList<DpxSecenek<QString>> l{{QString(), QStringLiteral("Seçin")}};
                for (const auto &[id, deger] : o.degerler)
                    l.append({id, deger});
                auto *s =
                    new DpxSecici<QString>(d_->secimler().degerler.value(anahtar), l,
                                           [this, anahtar](const QString &v) { d_->degerSec(anahtar, v); });
                p.degerSeciciler.append({anahtar, s});
                ic = s;
            }
            ic->setObjectName(QStringLiteral("idf-t-oz-") + anahtar);
            auto *alan = new DpxAlan(o.ad, true, ic, {}, alanlar);
            alan->setFixedWidth(240);
            ad->addWidget(alan);
        }
        p.onizlemeDuzeni->addWidget(alanlar);
    }
    p.onizlemeDuzeni->addStretch(1);
}

// Asks the controller for each product's blocker again. A pick can change several rows at once,
// since an attribute value counts for its category, so the whole list is gone through.
void IdfTopluGovdesi::durumlariGuncelle() {
    Parcalar &p = *p_;
    const QList<IdfTopluUrun> &l = d_->urunler();
    int hazir = 0;
    // The second bound keeps the index inside the rows that were built, should the product list be
    // longer.
    for (int i = 0; i < l.size() && i < p.engeller.size(); ++i) {
        const QString e = d_->engel(l[i]);
        p.engeller[i]->setText(e);
        p.engeller[i]->setVisible(!e.isEmpty());
        p.hazirRozetleri[i]->setVisible(e.isEmpty());
        // The bool counts as 0 or 1. With three products and one blocker the sum is 2, and the
        // summary reads "3 üründen 2 tanesi gönderime hazır."
        hazir += e.isEmpty();
    }
    // The pickers show the chosen values, whoever set them.
    for (const auto &[kart, s] : std::as_const(p.markaSeciciler))
        s->setDeger(d_->secimler().markalar.value(kart));
    for (const auto &[anahtar, s] : std::as_const(p.degerSeciciler))
        s->setDeger(d_->secimler().degerler.value(anahtar));
    if (p.ozet)
        p.ozet->setText(QString::number(l.size()) + QStringLiteral(" üründen ") + QString::number(hazir) +
                        QStringLiteral(" tanesi gönderime hazır."));
}

void IdfTopluGovdesi::sonucCiz() {
    Parcalar &p = *p_;
    // Coloured while the sending runs and cleared after it. The line keeps its fixed height of 2
    // pixels, so the rows below do not jump.
    p.sonucCizgi->setStyleSheet(
        d_->mesgul() ? QStringLiteral("background:%1;").arg(Tema::stilRengi(P::mavi600)) : QString());
    // Rows only ever join the end, so the ones shown stay where they are.
    const QList<IdfTopluSonuc> &l = d_->sonuclar();
    // Starts at the number of rows already laid out. With two drawn and three results, only index
    // 2 is added, as idf-t-sonuc-2; a redraw without a new result adds nothing.
    for (qsizetype i = p.sonucDuzeni->count(); i < l.size(); ++i) {
        const IdfTopluSonuc &s = l[i];
        auto *satir = new QWidget(p.sonuc);
        auto *h = dpxYatayDuzen(satir, 10);
        auto *rozetKabi = new QWidget(satir);
        rozetKabi->setFixedWidth(110);
        auto *rk = dpxYatayDuzen(rozetKabi);
        rk->addWidget(idfRozet(s.durum, s.renk, {}, rozetKabi));
        rk->addStretch(1);
        h->addWidget(rozetKabi, 0, Qt::AlignTop);
        auto *metin = new QWidget(satir);
        auto *m = dpxDikeyDuzen(metin, 2);
        m->addWidget(yazi(s.ad, 13, QFont::DemiBold, P::gri900, metin));
        if (!s.mesaj.isEmpty())
            m->addWidget(yazi(s.mesaj, 12, QFont::Normal, P::gri500, metin));
        h->addWidget(metin, 1);
        satir->setObjectName(QStringLiteral("idf-t-sonuc-%1").arg(i));
        p.sonucDuzeni->addWidget(satir);
    }
}

// Opens the window and waits for its end. The body outlives each step, so the window changes only
// its button and busy state as the steps pass.
QCoro::Task<std::optional<bool>> idfTopluPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                   IdefixUrunDenetleyici &urunler) {
    auto *govde = new IdfTopluGovdesi(oturum, urunler);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Toplu Ürün Gönder"),
                                          .govde = govde,
                                          .enFazlaGenislik = 1040,
                                          .birincilEtiket = govde->birincilEtiket(),
                                          .mesgulEtiket = QStringLiteral("İşleniyor")});
    pencere->setObjectName(QStringLiteral("idf-toplu-penceresi"));
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [govde] { govde->birincil(); });
    QObject::connect(govde, &IdfTopluGovdesi::durumDegisti, pencere, [pencere, govde] {
        pencere->mesgulAyarla(govde->denetleyici().mesgul());
        // Redraws come with every change, so the button is set only when its text differs. The new
        // action raises kaydetIstendi again, which keeps the button leading to birincil().
        if (pencere->birincilEtiket() != govde->birincilEtiket())
            pencere->birincilAyarla(govde->birincilEtiket(), [pencere] { Q_EMIT pencere->kaydetIstendi(); });
    });
    // The window keeps the function below and may ask it when the body is already gone; the answer
    // is then that nothing would be lost.
    QPointer<IdfTopluGovdesi> g(govde);
    // The products chosen (and the picks made for them) are the user's until they were sent.
    pencere->kirliIslevAyarla([g] {
        return g && g->denetleyici().adim() != IdfTopluAdim::sonuc && !g->denetleyici().secim().isEmpty();
    });
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, pencere);
    const QVariant sonuc = co_await std::move(ac);
    // An invalid value means the window was closed without a result. It is kept apart from false,
    // which says that "Kapat" was pressed and nothing had been sent.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toBool();
}

} // namespace tarvix
