/*
 * Builds the account table: a pure description of row menus and columns, and a widget that turns
 * account records into table cells. Data enters through ayarla, which stores the rows, selection,
 * hidden columns, busy row and permissions, and then rebuilds cells, column widths and the two
 * buttons floating over the header. User actions leave through the callbacks in geri_; the widget
 * does not change its own records or selection, so a click shows in the table once the owner calls
 * ayarla again. Row actions travel as string keys such as "detay" or "tip:musteri", and are queued
 * so that the receiver may rebuild the table.
 */
#include "app/ekranlar/cari/cari_liste_tablosu.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

const QColor kGri(Tema::Palet::gri500);
const Ikon kKutuBos{0xf0c8, IkonStili::Cizgi};
const Ikon kKutuDolu{0xf14a};
const Ikon kKutuYarim{0xf146};

// The literals here hold Turkish letters and signs such as "—", so they are decoded as UTF-8
// explicitly.
QString s(const char *m) {
    return QString::fromUtf8(m);
}

// A three-state box drawn as a button cell. It keeps no state: the icon shows the given value, and
// eylem must already know what a click means.
DpxParca kutu(Qt::CheckState durum, std::function<void()> eylem, QString ipucu) {
    DpxParca::Dugme d;
    d.simge = durum == Qt::Checked ? kKutuDolu : durum == Qt::PartiallyChecked ? kKutuYarim : kKutuBos;
    d.renk = durum == Qt::Unchecked ? QColor(Tema::Palet::gri400) : QColor(Tema::Palet::mavi600);
    d.eylem = std::move(eylem);
    d.ipucu = std::move(ipucu);
    d.ic = QMargins(5, 4, 5, 4);
    return DpxParca::dugme(d);
}

// The narrow band around zero absorbs floating point residue: 0.003 and -0.003 both come out gray
// like a zero balance, while 0.01 is green and -0.01 red.
QColor bakiyeRengi(double b) {
    if (b > 0.004)
        return QColor(Tema::Palet::yesil700);
    if (b < -0.004)
        return QColor(Tema::Palet::kirmizi600);
    return kGri;
}

} // namespace

// Decides which entries a row's menu has, without building any widget. The keys are what the eylem
// callback later receives, so renaming one here breaks its receiver. An active row with only the
// sil permission gets "detay", a separator and "pasif"; a passive row with only duzenle gets the
// whole edit block, then "aktif".
QList<CariMenuGirdisi> cariSatirMenusu(const CariSatiri &satir, const CariYetki &y) {
    using T = CariMenuGirdisi::Tur;
    QList<CariMenuGirdisi> g;
    auto oge = [&](QString anahtar, Ikon ikon, QString etiket, bool secili = false, bool tehlike = false) {
        g.append({T::oge, std::move(anahtar), std::move(etiket), ikon, secili, tehlike});
    };
    auto ayirici = [&] {
        g.append({T::ayirici});
    };
    auto baslik = [&](QString etiket) {
        g.append({T::baslik, {}, std::move(etiket)});
    };
    oge(s("detay"), Ikon{0xf06e}, s("Detayı aç"));
    if (y.duzenle) {
        oge(s("duzenle"), cari_ikon::kKalem, s("Düzenle"));
        ayirici();
        oge(s("tahsilat"), Ikon{0xf4c0}, s("Tahsilat Al"));
        oge(s("odeme"), Ikon{0xf53a}, s("Ödeme Yap"));
        oge(s("acik-kapat"), Ikon{0xf560}, s("Açık faturaları kapat"));
        ayirici();
        baslik(s("Otomatik ödendi"));
        oge(s("oto:0"), Ikon{0xf1de}, s("Firma varsayılanı"));
        oge(s("oto:1"), Ikon{0xf058}, s("Her zaman"));
        oge(s("oto:2"), Ikon{0xf05e}, s("Hiçbir zaman"));
        ayirici();
        baslik(s("Tipi değiştir"));
        // The stored type goes through cariTipNormal before it is compared with the three keys, so
        // the tick depends on the normalized value and not on the raw text.
        const QString tip = cariTipNormal(satir.cariTipi);
        for (const auto &[anahtar, etiket] :
             {std::pair{s("musteri"), s("Müşteri")}, std::pair{s("tedarikci"), s("Tedarikçi")},
              std::pair{s("her_ikisi"), s("Her İkisi")}}) {
            const bool secili = tip == anahtar;
            oge(s("tip:") + anahtar, secili ? cari_ikon::kTik : cari_ikon::kDaire, etiket, secili);
        }
    }
    if (satir.aktif && y.sil) {
        ayirici();
        oge(s("pasif"), Ikon{0xf05e}, s("Pasife al"), false, true);
    }
    // Passive rows need either permission for the separator, then each entry checks its own.
    // Without the outer test a user with neither would see a separator with nothing below it.
    if (!satir.aktif && (y.duzenle || y.sil)) {
        ayirici();
        if (y.duzenle)
            oge(s("aktif"), Ikon{0xf00c}, s("Aktif et"));
        if (y.sil)
            oge(s("kalici"), Ikon{0xf1f8}, s("Kalıcı sil"), false, true);
    }
    return g;
}

void cariMenuyuDoldur(QMenu *menu, const QList<CariMenuGirdisi> &girdiler) {
    for (const CariMenuGirdisi &g : girdiler) {
        switch (g.tur) {
        case CariMenuGirdisi::Tur::ayirici:
            menu->addSeparator();
            break;
        case CariMenuGirdisi::Tur::baslik:
            cariMenuBasligi(menu, g.etiket);
            break;
        case CariMenuGirdisi::Tur::oge:
            cariMenuOgesi(menu, g.anahtar, g.ikon, g.etiket, g.secili, g.tehlike);
            break;
        }
    }
}

// Decoded mode takes the address literally: a "%" in it is escaped as "%25" and not read as the
// start of an escape sequence. Surrounding blanks are dropped first.
QUrl cariEpostaAdresi(const QString &eposta) {
    QUrl u;
    u.setScheme(s("mailto"));
    u.setPath(eposta.trimmed(), QUrl::DecodedMode);
    return u;
}

// The one definition of column order, captions, widths and the flags for hiding and for giving up
// width. "sec" must stay first and "islem" last, both not hideable, because the header buttons are
// placed over the first and last visible column. A new key also needs a branch in satirKur, or its
// rows come out one cell short.
const QList<CariListeSutunu> &cariListeSutunlari() {
    static const QList<CariListeSutunu> sutunlar = {
        {s("sec"), {}, DpxSutun::sabit({}, 44), false},
        {s("ad"), s("Cari Bilgileri"), DpxSutun::esnek(s("Cari Bilgileri"), 32), false},
        {s("kod"), s("Cari Kodu"), DpxSutun::sabit(s("Cari Kodu"), 124), true, true},
        {s("tip"), s("Tipi"), DpxSutun::sabit(s("Tipi"), 112), true, true},
        {s("iletisim"), s("İletişim"), DpxSutun::esnek(s("İletişim"), 22), true},
        {s("bakiye"), s("Bakiye"), DpxSutun::sabit(s("Bakiye"), 140, true), true, true},
        {s("durum"), s("Durum"), DpxSutun::sabit(s("Durum"), 88), true, true},
        {s("islem"), s("İşlemler"), DpxSutun::sabit(s("İşlemler"), 108, true), false},
    };
    return sutunlar;
}

// Keeps the defined order. A key of a fixed column, or an unknown key, in gizli has no effect.
QList<CariListeSutunu> cariGorunenSutunlar(const QSet<QString> &gizli) {
    QList<CariListeSutunu> sonuc;
    for (const CariListeSutunu &c : cariListeSutunlari())
        if (!c.gizlenebilir || !gizli.contains(c.anahtar))
            sonuc << c;
    return sonuc;
}

// The selection may hold ids that are not among these rows. With rows 1 and 2, the selection {1,
// 2, 9} gives checked, {1} partial, and {9} partial too.
Qt::CheckState cariTumunuSecDurumu(const QList<CariSatiri> &satirlar, const QSet<qint64> &secim) {
    if (secim.isEmpty())
        return Qt::Unchecked;
    // The empty check is needed because all_of is true for an empty list: a selection with no rows
    // shown would otherwise count as everything selected.
    const bool hepsi =
        !satirlar.isEmpty() && std::all_of(satirlar.begin(), satirlar.end(),
                                           [&](const CariSatiri &r) { return secim.contains(r.id); });
    return hepsi ? Qt::Checked : Qt::PartiallyChecked;
}

// Both header buttons are children of the table's viewport, so no layout places them. Their
// position has to be recomputed on resize, on horizontal scrolling and after each ayarla.
CariListeTablosu::CariListeTablosu(Geri geri, QWidget *ust) : QWidget(ust), geri_(std::move(geri)) {
    auto *dizi = dpxDikeyDuzen(this);
    tablo_ = new DpxTablo({}, kEnAzGenislik, this);
    tablo_->setObjectName(s("cari-tablo"));
    dizi->addWidget(tablo_);
    tumu_ = new DpxDugme({.simge = kKutuBos, .ipucu = s("Tümünü seç"), .ic = QMargins(5, 4, 5, 4)},
                         tablo_->viewport());
    tumu_->setObjectName(s("cari-tumunu-sec"));
    kolon_ = new DpxDugme(
        {.simge = cari_ikon::kDisli, .ipucu = s("Kolonları düzenle"), .ic = QMargins(6, 4, 6, 4)},
        tablo_->viewport());
    kolon_->setObjectName(s("cari-kolonlar"));
    // The menu is built at the click, so its ticks reflect the hidden columns of that moment.
    kolon_->setEylem([this] {
        QMenu *m = kolonMenusuKur(this);
        menuAc(m);
    });
    tablo_->viewport()->installEventFilter(this);
    connect(tablo_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { baslikParcalariniYerlestir(); });
}

// popup returns at once, so the caller cannot delete the menu afterwards; the attribute makes it
// delete itself when it closes.
void CariListeTablosu::menuAc(QMenu *menu) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

// Lists the hideable columns, with a tick on the visible ones. A click reports only the column's
// key; the owner works out the new hidden set and hands it back through ayarla.
QMenu *CariListeTablosu::kolonMenusuKur(QWidget *ust) const {
    auto *m = new QMenu(ust);
    cariMenuBasligi(m, s("Görünür kolonlar"));
    for (const CariListeSutunu &c : cariListeSutunlari()) {
        if (!c.gizlenebilir)
            continue;
        QAction *a = m->addAction(c.baslik);
        a->setCheckable(true);
        a->setChecked(!gizli_.contains(c.anahtar));
        a->setData(c.anahtar);
        const QString anahtar = c.anahtar;
        auto geri = geri_.kolonDegistir;
        // The callback and key are copied, so the handler does not touch the table. It listens to
        // triggered, which setChecked does not emit, so setting the initial ticks reports nothing.
        connect(a, &QAction::triggered, m, [geri, anahtar] {
            if (geri)
                geri(anahtar);
        });
    }
    return m;
}

// Builds the menu for an index into satirlar_. An index out of range yields an empty menu, not
// null, so callers can use the result without a check.
QMenu *CariListeTablosu::satirMenusuKur(int satir, QWidget *ust) const {
    auto *m = new QMenu(ust);
    if (satir < 0 || satir >= satirlar_.size())
        return m;
    // A copy, not a reference: ayarla may replace satirlar_ while the menu is still open, and the
    // action must reach the account it was opened for.
    const CariSatiri kayit = satirlar_.at(satir);
    cariMenuyuDoldur(m, cariSatirMenusu(kayit, yetki_));
    auto eylem = geri_.eylem;
    connect(m, &QMenu::triggered, m, [eylem, kayit](QAction *a) {
        const QString anahtar = a->data().toString();
        // Queued: the action may open a dialog or rebuild the table under this menu.
        if (eylem && !anahtar.isEmpty())
            QMetaObject::invokeMethod(
                qApp, [eylem, kayit, anahtar] { eylem(kayit, anahtar); }, Qt::QueuedConnection);
    });
    return m;
}

// Makes one cell per entry of sutunlar_, in that order, so cells and columns line up. It reads
// secim_, yetki_, mesgul_ and sutunlar_, which ayarla must therefore have set beforehand.
DpxSatir CariListeTablosu::satirKur(const CariSatiri &r) const {
    DpxSatir hucreler;
    // For the cell actions that need the table itself. They may run after it is gone, and the
    // pointer is null then.
    const QPointer<const CariListeTablosu> bu(this);
    // The returned action holds copies of the callback, record and key and no pointer to the
    // table. The call waits for the event loop, so a callback that rebuilds the cells does not
    // destroy the one whose click is still being handled.
    auto eylemle = [this, r](const QString &anahtar) {
        return [geri = geri_.eylem, r, anahtar] {
            if (geri)
                QMetaObject::invokeMethod(
                    qApp, [geri, r, anahtar] { geri(r, anahtar); }, Qt::QueuedConnection);
        };
    };
    for (const CariListeSutunu &c : sutunlar_) {
        const QString &k = c.anahtar;
        if (k == s("sec")) {
            const bool secili = secim_.contains(r.id);
            auto sec = geri_.satirSec;
            const qint64 id = r.id;
            // The click sends the wanted state, not a toggle: a row drawn as selected sends false.
            // That value is fixed when the cell is built, and stays right because ayarla rebuilds
            // the cells with each new selection.
            hucreler << DpxHucre::parca(kutu(
                secili ? Qt::Checked : Qt::Unchecked,
                [sec, id, secili] {
                    if (sec)
                        sec(id, !secili);
                },
                r.ad() + s(" seç")));
        } else if (k == s("ad")) {
            DpxHucreSatiri ust;
            // The painter runs long after this function returns, so it captures the name and id by
            // value.
            ust << DpxParca::ozel(QSizeF(34, 34), [ad = r.ad(), id = r.id](QPainter &p, const QRectF &a) {
                cariAvatarCiz(p, QRectF(a.topLeft(), QSizeF(34, 34)), ad, id);
            });
            ust << DpxParca::ad(r.ad(), eylemle(s("detay")), 600);
            if (!r.aktif && r.pasifFatura30g > 0)
                ust << DpxParca::pill(PasifFaturaRozeti::veri(r.pasifFatura30g));
            QList<DpxHucreSatiri> satirlar{ust};
            // The second line joins whatever exists: title and tax number give "Title · VN 123",
            // one alone stands without the dot, and with neither the cell has a single line.
            QStringList alt;
            if (!r.altUnvan().isEmpty())
                alt << r.altUnvan();
            if (!r.vergiNo.isEmpty())
                alt << s("VN ") + r.vergiNo;
            if (!alt.isEmpty())
                satirlar << DpxHucreSatiri{
                    DpxParca::metin(alt.join(s(" · ")), {.boyut = 11.5, .renk = kGri})};
            hucreler << DpxHucre::satirlar(satirlar);
        } else if (k == s("kod")) {
            hucreler << (r.cariKodu.isEmpty() ? DpxHucre::metin(s("—"), {.renk = kGri})
                                              : DpxHucre::pill({r.cariKodu,
                                                                QColor(Tema::Palet::gri100),
                                                                QColor(Tema::Palet::gri700),
                                                                {}}));
        } else if (k == s("tip")) {
            hucreler << DpxHucre::pill(CariRozet::tip(r.cariTipi));
        } else if (k == s("iletisim")) {
            QList<DpxHucreSatiri> satirlar;
            if (!r.telefon.isEmpty()) {
                // Clicking the number copies it. Only the notice needs the table, so just that
                // part depends on the pointer.
                DpxParca p = DpxParca::ad(r.telefon, [tel = r.telefon, bu] {
                    QGuiApplication::clipboard()->setText(tel);
                    if (bu)
                        dpxBildirim(const_cast<CariListeTablosu *>(bu.data()), s("Telefon kopyalandı"),
                                    {.alt = tel});
                });
                // std::get throws if the part holds another alternative, so this relies on the
                // part having been made as a link.
                std::get<DpxParca::Baglanti>(p.icerik).ipucu = s("Telefonu kopyala");
                satirlar << DpxHucreSatiri{p};
            }
            if (!r.eposta.isEmpty()) {
                DpxParca p = DpxParca::baglanti(
                    r.eposta, [adres = cariEpostaAdresi(r.eposta)] { QDesktopServices::openUrl(adres); });
                std::get<DpxParca::Baglanti>(p.icerik).ipucu = s("E-posta gönder");
                satirlar << DpxHucreSatiri{p};
            }
            hucreler << (satirlar.isEmpty() ? DpxHucre::metin(s("—"), {.renk = kGri})
                                            : DpxHucre::satirlar(satirlar));
        } else if (k == s("bakiye")) {
            hucreler << DpxHucre::metin(crPara(r.bakiye),
                                        {.agirlik = QFont::Bold, .renk = bakiyeRengi(r.bakiye)});
        } else if (k == s("durum")) {
            hucreler << DpxHucre::pill(CariRozet::durum(r.aktif));
        } else if (k == s("islem")) {
            DpxHucreSatiri satir;
            // Zero means no row is busy. The busy row shows an icon in place of both buttons, so
            // no second action can be started from this cell meanwhile.
            if (mesgul_ != 0 && r.id == mesgul_) {
                satir << DpxParca::simge(Ikon{0xf110}, QColor(Tema::Palet::mavi600), 13);
            } else {
                if (yetki_.duzenle) {
                    DpxParca::Dugme d;
                    d.simge = cari_ikon::kKalem;
                    d.eylem = eylemle(s("duzenle"));
                    d.ipucu = s("Düzenle");
                    d.ic = QMargins(7, 5, 7, 5);
                    satir << DpxParca::dugme(d);
                }
                DpxParca::Dugme d;
                d.simge = cari_ikon::kDahaFazla;
                d.ipucu = s("Diğer işlemler");
                d.ic = QMargins(9, 5, 9, 5);
                const qint64 id = r.id;
                // The row is looked up by id at the click, since its index may have changed since
                // the cell was built. The menu then uses the current record and permissions; if
                // the id is no longer listed, nothing opens.
                d.eylem = [bu, id] {
                    if (!bu)
                        return;
                    auto *t = const_cast<CariListeTablosu *>(bu.data());
                    for (int i = 0; i < t->satirlar_.size(); ++i)
                        if (t->satirlar_.at(i).id == id) {
                            t->menuAc(t->satirMenusuKur(i, t));
                            return;
                        }
                };
                satir << DpxParca::dugme(d);
            }
            hucreler << DpxHucre::satirlar({satir});
        }
    }
    return hucreler;
}

// The single entry for new data. The order matters: fields first, then columns, then cells built
// from both, then widths measured from those cells, and last the header buttons, which need the
// final column positions.
void CariListeTablosu::ayarla(QList<CariSatiri> satirlar, QSet<qint64> secim, QSet<QString> gizli,
                              qint64 mesgul, CariYetki yetki) {
    // Must be compared before gizli_ is overwritten below. The empty test covers the first call,
    // where the hidden set may equal the initial one although no columns exist yet.
    const bool sutunDegisti = gizli != gizli_ || sutunlar_.isEmpty();
    satirlar_ = std::move(satirlar);
    secim_ = std::move(secim);
    gizli_ = std::move(gizli);
    mesgul_ = mesgul;
    yetki_ = yetki;
    if (sutunDegisti) {
        sutunlar_ = cariGorunenSutunlar(gizli_);
        QList<DpxSutun> sutunlar;
        for (const CariListeSutunu &c : sutunlar_)
            sutunlar << c.sutun;
        tablo_->sutunlariAyarla(sutunlar);
        // The plain columns were just set again, so the old measurements must not match the new
        // ones below, or the adjusted widths would not be applied.
        olculenler_.clear();
    }
    QList<DpxSatir> satirHucreleri;
    QList<QColor> zeminler;
    satirHucreleri.reserve(satirlar_.size());
    zeminler.reserve(satirlar_.size());
    for (const CariSatiri &r : satirlar_) {
        satirHucreleri << satirKur(r);
        // A selected row is tinted, under the mouse too.
        zeminler << (secim_.contains(r.id) ? QColor(Tema::Palet::mavi50) : QColor());
    }
    // The code, type, balance and state keep their widths in a wide window; in a narrow one they
    // give their room down to what the page's cells and their caption on one line need to the
    // name and the contact, every code, pill and balance still whole.
    QList<qreal> olculen = dpxSutunIhtiyaclari(*tablo_, satirHucreleri);
    // The caption counts as well as the cells: if the cells need 70 and the caption 82, the column
    // keeps at least 82.
    for (int c = 0; c < int(olculen.size()) && c < int(sutunlar_.size()); ++c)
        if (sutunlar_.at(c).payVerir)
            olculen[c] = std::max(olculen[c], dpxBaslikGenisligi(*tablo_, c));
    // Columns are set again only when a measured width changed; a mere selection click usually
    // leaves them alone.
    if (olculen != olculenler_) {
        olculenler_ = std::move(olculen);
        QList<DpxSutun> sutunlar;
        for (const CariListeSutunu &c : std::as_const(sutunlar_))
            sutunlar << c.sutun;
        const QList<DpxSutun> verenler = dpxPayVerenSutunlar(sutunlar, olculenler_);
        // Only the columns that give up room take the adjusted definition; the others keep the one
        // from cariListeSutunlari.
        for (int c = 0; c < int(sutunlar.size()); ++c)
            if (sutunlar_.at(c).payVerir)
                sutunlar[c] = verenler.at(c);
        tablo_->sutunlariAyarla(std::move(sutunlar));
    }
    tablo_->satirlariAyarla(std::move(satirHucreleri));
    tablo_->satirZeminleriAyarla(std::move(zeminler));

    const Qt::CheckState durum = cariTumunuSecDurumu(satirlar_, secim_);
    tumu_->setSimge(durum == Qt::Checked ? kKutuDolu : durum == Qt::PartiallyChecked ? kKutuYarim : kKutuBos);
    auto tumunu = geri_.tumunuSec;
    // From unchecked or partial a click asks for all rows, from checked for none. The state is
    // captured by value, so the action has to be renewed here on every call.
    tumu_->setEylem([tumunu, durum] {
        if (tumunu)
            tumunu(durum != Qt::Checked);
    });
    // Makes the state readable from outside as a number: 0 unchecked, 1 partial, 2 checked.
    tumu_->setProperty("durum", int(durum));
    baslikParcalariniYerlestir();
}

// The filter sees the resize before the viewport handles it, when the column areas may still be
// the old ones, so the placement is queued. The event is passed on and not consumed.
bool CariListeTablosu::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == tablo_->viewport() && olay->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this, [this] { baslikParcalariniYerlestir(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(nesne, olay);
}

// Column areas are in unscrolled coordinates, so the scroll offset is subtracted: a last column at
// 900 with the bar at 200 puts the gear at 900 - 200 + 6 = 706. Vertically each button is centered
// in the header: height 40 and button 24 give 8. Before the first columns are set there is nothing
// to align to.
void CariListeTablosu::baslikParcalariniYerlestir() {
    const QList<QRectF> alanlar = tablo_->sutunAlanlari();
    if (alanlar.isEmpty())
        return;
    const int kayma = tablo_->horizontalScrollBar()->value();
    const int h = tablo_->baslikYuksekligi();
    const QSize t = tumu_->sizeHint();
    tumu_->setGeometry(int(alanlar.first().x()) - kayma + 10, (h - t.height()) / 2, t.width(), t.height());
    const QSize k = kolon_->sizeHint();
    // Keeps the button above other children of the viewport that may overlap it.
    tumu_->raise();
    kolon_->setGeometry(int(alanlar.last().x()) - kayma + 6, (h - k.height()) / 2, k.width(), k.height());
    kolon_->raise();
}

} // namespace tarvix
