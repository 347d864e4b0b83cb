/*
 * Turns the invoice list's state into the choices a user gets: a row's menu entries, the filter
 * chips of a direction and the toolbar's chips and buttons. The toolbar keeps its last input and
 * rebuilds its chips and buttons when ayarla gets a different one, so pointers from cipler and
 * dugme must not be kept across updates. A chip click hands a complete new query to a handler; a
 * button click calls its handler directly or opens a menu whose choice goes to one. The bar never
 * changes its own query or counts: new state enters only through ayarla.
 */
#include "app/ekranlar/fatura/fat_arac_cubugu.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/finans/ortak/fin_menu_ogesi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/sarmali_duzen.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace tarvix {

using namespace Tema::Palet;

namespace {

FatMenuGirdisi oge(const char *anahtar, char32_t simge, const QString &etiket, bool tehlike = false) {
    return {.tur = FatMenuGirdisi::Tur::oge,
            .anahtar = QString::fromLatin1(anahtar),
            .etiket = etiket,
            .simge = Ikon{simge},
            .tehlike = tehlike};
}

FatMenuGirdisi ayirici() {
    return {.tur = FatMenuGirdisi::Tur::ayirici};
}

// The workflow state outranks the plain status: PENDING counts only while akis is empty. With a
// non-empty akis that fatAkisAktif rejects, the row isn't waiting even if durum still says
// PENDING.
bool onayBekliyor(const FatSatir &s) {
    if (!s.onay)
        return false;
    return fatAkisAktif(s.onay->akis) || (s.onay->akis.isEmpty() && s.onay->durum == u"PENDING");
}

} // namespace

// The list's order is the menu's order. Each optional group brings its own separator in front, so
// a skipped group leaves no doubled line, and the first and last entries are there for every row.
QList<FatMenuGirdisi> fatSatirMenusu(const FatSatir &s, const FatYetki &y) {
    QList<FatMenuGirdisi> l;
    l << oge("detay", 0xf06e, QStringLiteral("Detay"));
    // Without yeniBicim a row gets no document, export, edit or delete entry, whatever the
    // permissions say; approval and cancellation don't depend on it.
    const bool yeni = s.yeniBicim;
    if (yeni && (s.belge.var || s.belge.uzak))
        l << oge("pdf_ac", 0xf1c1, QStringLiteral("PDF aç"))
          << oge("yazdir", 0xf02f, QStringLiteral("Yazdır (Ctrl+P)"))
          << oge("indir_pdf", 0xf019, QStringLiteral("İndir: PDF"));
    if (yeni && s.belge.xml)
        l << oge("indir_xml", 0xf019, QStringLiteral("İndir: XML"))
          << oge("indir_ubl", 0xf019, QStringLiteral("İndir: UBL"))
          << oge("indir_html", 0xf019, QStringLiteral("İndir: HTML"));
    if (yeni)
        l << oge("indir_csv", 0xf019, QStringLiteral("İndir: CSV"));
    if (yeni && y.duzenle) {
        l << ayirici() << oge("not", 0xf249, QStringLiteral("Not düzenle"))
          << oge("kategori", 0xf02c, QStringLiteral("Sınıflandır"));
        // Ids below 1 mean no account. Either one is enough to hide both entries: id 0 with
        // bagliId 7 counts as linked.
        if (s.cari.id < 1 && s.cari.bagliId < 1)
            l << oge("cari_bagla", 0xf0c1, QStringLiteral("Cari bağla"))
              << oge("cari_ekle", 0xf234, QStringLiteral("Cari ekle-bağla"));
    }
    const bool gelen = s.yon == u"gelen";
    if (gelen && onayBekliyor(s) && y.onayla)
        l << oge("onay_web", 0xf058, QStringLiteral("Onayla/Reddet — web'de"));
    if (!gelen && y.iptal) {
        // Missing cancellation data doesn't block the entry; only an explicit refusal turns it
        // into a note that gives the reason.
        if (!s.iptal || s.iptal->uygun) {
            l << oge("iptal_web", 0xf05e, QStringLiteral("İptal Et — web'de"));
        } else {
            QString alt =
                s.iptal->neden.isEmpty() ? QStringLiteral("İptal için uygun değil") : s.iptal->neden;
            if (s.iptal->kalanGun)
                alt += QStringLiteral(" · ") + fatKalanGunMetni(s.iptal->kalanGun);
            // Unlike the entries made by oge, the note carries no key, so there is no action to
            // dispatch for it.
            l << FatMenuGirdisi{.tur = FatMenuGirdisi::Tur::not_,
                                .etiket = QStringLiteral("İptal Et — web'de"),
                                .simge = Ikon{0xf05e},
                                .altSatir = alt};
        }
    }
    if (yeni && y.sil && s.manuel())
        l << ayirici() << oge("sil", 0xf2ed, QStringLiteral("Sil"), true);
    l << ayirici() << oge("web", 0xf35d, QStringLiteral("Web panelinde aç"));
    return l;
}

// Any direction other than giden gets the approval chips. The incoming Tümü has neither a value
// nor a counter key, so it shows no count. The lists are static, which keeps the returned
// reference valid.
const QList<FatCipTanimi> &fatCipler(const QString &yon) {
    static const QList<FatCipTanimi> kGiden{
        {QStringLiteral("Tümü"), QString(), QStringLiteral("tumu")},
        {QStringLiteral("e-Fatura"), QStringLiteral("efatura"), QStringLiteral("efatura")},
        {QStringLiteral("e-Arşiv"), QStringLiteral("earsiv"), QStringLiteral("earsiv")},
    };
    static const QList<FatCipTanimi> kGelen{
        {QStringLiteral("Tümü"), QString(), QString()},
        {QStringLiteral("Bekleyen"), QStringLiteral("PENDING"), QStringLiteral("PENDING"), amber600},
        {QStringLiteral("Onaylı"), QStringLiteral("APPROVED"), QStringLiteral("APPROVED"), yesil700},
        {QStringLiteral("Reddedilen"), QStringLiteral("REJECTED"), QStringLiteral("REJECTED"), kirmizi600},
    };
    return yon == u"giden" ? kGiden : kGelen;
}

FatListeSorgusu fatCipSorgusu(const FatListeSorgusu &sorgu, const FatCipTanimi &cip) {
    if (sorgu.yon == u"giden")
        return sorgu.kopya({.tipCipi = cip.deger});
    if (cip.deger.isEmpty())
        return sorgu.kopya({.onay = QString()});
    // An approval chip also widens the period to tumu, while the incoming Tümü clears only the
    // approval. Going from Bekleyen back to Tümü therefore stays on all periods; the earlier one
    // isn't restored.
    return sorgu.kopya({.donem = QStringLiteral("tumu"), .onay = cip.deger});
}

FatAracCubugu::FatAracCubugu(Geri geri, QWidget *ust) : QWidget(ust), geri_(std::move(geri)) {
    setObjectName(QStringLiteral("fat-arac-cubugu"));
    // Chips at the left, buttons at the right; the buttons drop under the chips once both no longer
    // fit side by side.
    new SarmaliDuzen(12, 8, true, this);
}

QList<FinCip *> FatAracCubugu::cipler() const {
    return cipler_ ? cipler_->findChildren<FinCip *>(QString(), Qt::FindDirectChildrenOnly)
                   : QList<FinCip *>{};
}

// A hidden button counts as absent and gives null, a disabled one is still returned. isHidden
// looks at the button's own flag, so this also works before the bar itself is on screen.
DpxDugme *FatAracCubugu::dugme(const QString &anahtar) const {
    auto *d = dugmeler_ ? dugmeler_->findChild<DpxDugme *>(QStringLiteral("fat-arac-") + anahtar) : nullptr;
    return d && !d->isHidden() ? d : nullptr;
}

void FatAracCubugu::ayarla(const Girdi &girdi) {
    // kuruldu_ lets the first call through even when the input equals the default g_; without it
    // the bar would stay empty.
    if (kuruldu_ && girdi == g_)
        return;
    g_ = girdi;
    kuruldu_ = true;
    kur();
}

void FatAracCubugu::kur() {
    QLayout *dizi = layout();
    while (QLayoutItem *o = dizi->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            // Deletion waits for the event loop because a handler may call ayarla while the click
            // of one of these children is still running. Hiding them now keeps the old ones from
            // showing beside the new.
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    const Girdi &g = g_;
    QPointer<FatAracCubugu> ben(this);

    cipler_ = new QWidget(this);
    auto *cd = new SarmaliDuzen(6, 6, false, cipler_);
    cd->setContentsMargins(0, 0, 0, 0);
    // A limited bar still gets the chip container, only empty, so cipler returns an empty list.
    if (!g.sinirli) {
        const bool giden = g.sorgu.yon == u"giden";
        const QString secili = giden ? g.sorgu.tipCipi : g.sorgu.onay;
        for (const FatCipTanimi &c : fatCipler(g.sorgu.yon)) {
            // Stays unset when the counts haven't arrived or lack this key, so an unknown count
            // isn't passed on as 0.
            std::optional<qint64> sayi;
            if (!c.sayacAnahtari.isEmpty() && g.sayaclarVar)
                for (const auto &[k, n] : g.sayaclar)
                    if (k == c.sayacAnahtari)
                        sayi = n;
            auto *cip = new FinCip({.etiket = c.etiket,
                                    .sayi = sayi,
                                    .secili = secili == c.deger,
                                    .vurgu = c.vurgu,
                                    .dokun =
                                        [ben, c] {
                                            // g_ is read at the click, so the chip's change
                                            // applies to the bar's current query.
                                            if (ben && ben->geri_.filtrele)
                                                ben->geri_.filtrele(fatCipSorgusu(ben->g_.sorgu, c));
                                        }},
                                   cipler_);
            cip->setObjectName(QStringLiteral("fat-cip-") +
                               (c.deger.isEmpty() ? QStringLiteral("tumu") : c.deger));
            cd->addWidget(cip);
        }
    }
    dizi->addWidget(cipler_);

    dugmeler_ = new QWidget(this);
    auto *dd = new SarmaliDuzen(8, 8, false, dugmeler_);
    dd->setContentsMargins(0, 0, 0, 0);
    dd->yatayHizaAyarla(Qt::AlignRight);
    // Hidden buttons are created too, so the returned pointer is never null, but they stay out of
    // the layout and take no space.
    const auto ekle = [&](const char *anahtar, DpxDugmeAyari ayar, bool goster) {
        auto *d = new DpxDugme(std::move(ayar), dugmeler_);
        d->setObjectName(QStringLiteral("fat-arac-") + QString::fromLatin1(anahtar));
        d->setVisible(goster);
        if (goster)
            dd->addWidget(d);
        return d;
    };
    const auto cagir = [ben](std::function<void()> FatAracCubugu::Geri::*uye) {
        return [ben, uye] {
            if (ben && ben->geri_.*uye) {
                // Copied before the call: the handler may destroy the bar, and geri_ with it,
                // while it is still running.
                const auto f = ben->geri_.*uye;
                f();
            }
        };
    };
    const auto menu = [ben](const char *anahtar) {
        return [ben, a = QString::fromLatin1(anahtar)] {
            if (ben)
                ben->menuAc(a);
        };
    };
    ekle("yenile",
         {.etiket = QStringLiteral("Yenile"),
          .simge = Ikon{0xf2f9},
          .eylem = cagir(&Geri::tazele),
          .ipucu = QStringLiteral("Yenile (F5)")},
         true);
    ekle("sutunlar",
         {.etiket = QStringLiteral("Sütunlar"), .simge = Ikon{0xf0db}, .eylem = cagir(&Geri::sutunlar)},
         !g.sinirli);
    ekle("csv",
         {.etiket = QStringLiteral("CSV"),
          .simge = Ikon{0xf6dd},
          .eylem = menu("csv"),
          .ipucu = QStringLiteral("CSV olarak kaydet")},
         !g.sinirli);
    DpxDugme *indir = ekle(
        "indir",
        {.etiket = g.secili > 0 ? QStringLiteral("Seçilenleri indir (") + QString::number(g.secili) + u')'
                                : QStringLiteral("Seçilenleri indir"),
         .simge = Ikon{0xf1c6},
         .eylem = menu("indir"),
         .ipucu = QStringLiteral("Seçilenleri indir")},
        !g.sinirli);
    // With nothing selected the button stays visible but disabled and its label has no number;
    // with 3 selected it ends in "(3)".
    indir->setEnabled(g.secili > 0);
    ekle("donem",
         {.etiket = QStringLiteral("Dönem ZIP"), .simge = Ikon{0xf073}, .eylem = cagir(&Geri::donemZip)},
         !g.sinirli);
    ekle(
        "sil",
        {.etiket = QStringLiteral("Seçilenleri sil"), .simge = Ikon{0xf2ed}, .eylem = cagir(&Geri::topluSil)},
        !g.sinirli && g.yetki.sil && g.manuelSecili);
    ekle("yukle",
         {.etiket = QStringLiteral("Yükle — web'de"),
          .simge = Ikon{0xf093},
          .eylem = cagir(&Geri::yukle),
          .ipucu = QStringLiteral("XML / ZIP / PDF yükleme masaüstünde sonraki fazda; web panelinde açılır")},
         g.yetki.duzenle);
    dizi->addWidget(dugmeler_);
    updateGeometry();
}

// Any key other than csv gets the ZIP formats. The keys given to the entries are what menuAc reads
// back from the chosen action.
QMenu *FatAracCubugu::menuKur(const QString &anahtar, QWidget *ust) const {
    auto *m = new QMenu(ust);
    if (anahtar == u"csv") {
        // The number shown is capped: 34,000 matches appear as 10,000, while 250 stay 250.
        const qint64 tumu = std::min<qint64>(g_.toplam, 10000);
        finMenuOgesi(m, QStringLiteral("secili"), Ikon{0xf14a},
                     QStringLiteral("Seçilenler (") + QString::number(g_.secili) + u')')
            ->setEnabled(g_.secili > 0);
        finMenuOgesi(m, QStringLiteral("tumu"), Ikon{0xf0b0},
                     QStringLiteral("Süzgeçteki tümü (") + fatAdet(tumu) + u')')
            ->setEnabled(g_.toplam > 0);
    } else {
        finMenuOgesi(m, QStringLiteral("pdf"), Ikon{0xf1c1}, QStringLiteral("PDF (ZIP)"));
        finMenuOgesi(m, QStringLiteral("xml"), Ikon{0xf1c9}, QStringLiteral("XML (ZIP)"));
    }
    return m;
}

void FatAracCubugu::menuAc(const QString &anahtar) {
    DpxDugme *d = dugme(anahtar);
    if (!d)
        return;
    QMenu *m = menuKur(anahtar, this);
    // A new menu is built at each opening; without this, closed ones would pile up as children of
    // the bar.
    m->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FatAracCubugu> ben(this);
    connect(m, &QMenu::triggered, this, [ben, anahtar](QAction *a) {
        // After the menu has closed: the choice may open a dialog.
        const QString secim = a->data().toString();
        // The choice was copied out above because the menu and its actions may be gone by the time
        // this runs.
        QTimer::singleShot(0, ben, [ben, anahtar, secim] {
            if (!ben)
                return;
            // The csv handler gets true for everything in the filter and false for the selection;
            // the download handler gets the format key, pdf or xml.
            if (anahtar == u"csv" && ben->geri_.csv)
                ben->geri_.csv(secim == u"tumu");
            else if (anahtar == u"indir" && ben->geri_.seciliIndir)
                ben->geri_.seciliIndir(secim);
        });
    });
    // popup returns at once, so the choice arrives through the connection above, which has to be
    // made first.
    m->popup(d->mapToGlobal(QPoint(0, d->height() + 4)));
}

} // namespace tarvix
