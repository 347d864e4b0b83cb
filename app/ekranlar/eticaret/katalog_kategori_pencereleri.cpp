/*
 * Builds the bodies of the catalogue's dialogs: a form that opens a category, a picker for one
 * channel's category and a brand form, with the small labels and result rows they share. Both
 * pickers work in one loop: typed text goes to a KtAramaListesi, its degisti signal sets the
 * message line, and ciz() rebuilds the rows from the last page. The two forms save in a fixed
 * order: check the fields, lock with kayitBasladi(), take a request id, await the client, then let
 * kayitBitti() close the window or show the failure. State lives in the members, and ciz() copies
 * it into the widgets, so a change is made by setting a member and calling ciz(). The static ac()
 * methods open a window and resume with its result when it closes.
 */
#include "app/ekranlar/eticaret/katalog_kategori_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Decodes the literal as UTF-8, which the Turkish letters in the texts below need.
QString s(const char *m) {
    return QString::fromUtf8(m);
}

// The pixel size is cut to a whole number, so 11.5 is drawn at 11 px and 12.5 at 12 px. The colour
// goes into the style sheet through name(), which writes #rrggbb and drops the alpha part.
QLabel *yaziEtiketi(const QString &metin, qreal piksel, int agirlik, QRgb renk) {
    auto *l = dpxDuzEtiket(metin);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(int(piksel));
    f.setWeight(QFont::Weight(agirlik));
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:%1;").arg(QColor::fromRgba(renk).name()));
    return l;
}

// Deletes the direct child widgets at once, not on a later turn; the grandchildren go with them.
// The layout is not a widget, so it stays and can be filled again. Pointers to the old children
// are dead after this call, so it must not be given a box whose children are kept in members.
void temizle(QWidget *w) {
    qDeleteAll(w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

// A result row: the last level in bold, then the whole path in grey; pale blue when chosen.
class SonucSatiri : public QWidget {
public:
    // An empty tik makes a row that cannot be chosen: it keeps the arrow cursor and ignores
    // clicks.
    SonucSatiri(const QString &ust, const QString &alt, bool secili, std::function<void()> tik)
        : tik_(std::move(tik)) {
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(
            secili ? QStringLiteral("background:%1;border-radius:6px;").arg(QColor::fromRgba(mavi50).name())
                   : QString());
        auto *l = dpxDikeyDuzen(this, 1, {8, 5, 8, 5});
        l->addWidget(yaziEtiketi(ust, 13, QFont::Bold, gri900));
        QLabel *yol = yaziEtiketi(alt, 11.5, QFont::Normal, gri500);
        // Leaves room for two lines of the path plus 2 px; what wraps beyond that is cut off, so a
        // long path cannot stretch the row.
        yol->setMaximumHeight(yol->fontMetrics().lineSpacing() * 2 + 2);
        l->addWidget(yol);
        setCursor(tik_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

protected:
    // The tap redraws the list this row is in: it runs on the next turn, after the row's event.
    void mouseReleaseEvent(QMouseEvent *e) override {
        // The function is copied into the queued call and the call is bound to qApp, not to this
        // row. A redraw may delete the row before the next turn, and with the row as context the
        // click would be lost.
        if (tik_ && e->button() == Qt::LeftButton)
            QMetaObject::invokeMethod(
                qApp, [t = tik_] { t(); }, Qt::QueuedConnection);
    }

private:
    std::function<void()> tik_;
};

// The scroll area takes ownership of liste and puts it under its viewport, which the ciz() methods
// count on when they hide the area. Up to enFazla pixels the area may grow; beyond that it
// scrolls.
QScrollArea *sonucAlani(QWidget *liste, int enFazla) {
    auto *a = dpxKaydirmaAlani();
    a->setWidget(liste);
    a->setMaximumHeight(enFazla);
    return a;
}

// Takes the text after the last '>': "Ev > Aydınlatma > Avize" gives "Avize". A path without '>'
// comes back whole, and an empty path stays empty.
QString sonSeviye(const QString &yol) {
    return yol.section(u'>', -1).trimmed();
}

// ZelpaSecici::ciz() knows this message by its first word, "Sonuç", and paints it grey instead of
// red. A new wording must keep that start, or the test there must change with it.
const QString kSonucYok = QStringLiteral("Sonuç yok — başka bir sözcük deneyin.");

} // namespace

QLabel *ktEtiket(const QString &metin) {
    return yaziEtiketi(metin, 12, QFont::Bold, gri500);
}

// A colour of 0 means the default grey, so fully transparent black cannot be asked for here.
QLabel *ktNot(const QString &metin, QRgb renk) {
    return yaziEtiketi(metin, 11.5, QFont::Normal, renk ? renk : gri500);
}

QLabel *ktHataYazisi(const QString &metin) {
    return yaziEtiketi(metin, 12.5, QFont::Bold, kirmizi600);
}

// The states are compared letter by letter, case included. "hazirlaniyor" and "kopuk" share amber,
// and a state not named here, the empty one included, falls through to grey.
DpxRenk ktKanalTonu(const QString &durum) {
    if (durum == u"zelpa")
        return DpxRenk::mavi;
    if (durum == u"ozel")
        return DpxRenk::mor;
    if (durum == u"hazirlaniyor" || durum == u"kopuk")
        return DpxRenk::amber;
    if (durum == u"kontrol")
        return DpxRenk::kirmizi;
    return DpxRenk::gri;
}

// ---- ZelpaSecici

namespace {

// The client pointer and the query are parameters, so they are kept in the coroutine's own frame
// while it waits. The search therefore does not lean on the lambda that started it, but the client
// must outlive it.
QCoro::Task<QList<KtZelpaDugum>> zelpaAra(KatalogIstemci *istemci, QString q) {
    co_return co_await istemci->zelpaAra(std::move(q));
}

// Does the same for one channel; the channel code is copied per search for the same reason.
QCoro::Task<QList<KtKanalKategori>> kanalAra(KatalogIstemci *istemci, QString kanal, QString q) {
    co_return co_await istemci->kanalAra(std::move(kanal), std::move(q));
}

// The line under a picker's field: the failure, "no result" after a search that found nothing,
// else none (while a search runs the line stays as it was).
template <class T> void aramaMesaji(const KtAramaListesi<T> &l, QString *mesaj) {
    if (l.yukleniyor())
        return;
    // The failure is tested first, so a failed search is not reported as "no result". Before a
    // first page has come sonSayfa() is null, and the message is emptied.
    if (const std::exception_ptr h = l.yuklemeHatasi())
        *mesaj = etHataMetni(h);
    else
        *mesaj = l.sonSayfa() && l.sonSayfa()->isEmpty() ? kSonucYok : QString();
}

} // namespace

ZelpaSecici::ZelpaSecici(Kapsayici &oturum, std::optional<KtZelpaDugum> secim, Secildi secildi,
                         QString ilkSorgu, bool kilitli, QWidget *ust)
    : QWidget(ust), oturum_(oturum), secim_(std::move(secim)), secildi_(std::move(secildi)),
      kilitli_(kilitli),
      arama_(new KtAramaListesi<KtZelpaDugum>(
          [istemci = &katalogIstemciProvider(oturum)](QString q) { return zelpaAra(istemci, std::move(q)); },
          std::chrono::milliseconds(kBekleme), this)) {
    // The picker does not decide on its choice alone: a click goes out through secildi_, and the
    // owner answers with secimAyarla(). The signal is connected before the first search starts, so
    // that no change is missed.
    setObjectName(QStringLiteral("zelpaSecici"));
    connect(arama_, &SayfaliListeTemeli::degisti, this, &ZelpaSecici::aramaDegisti);
    auto *l = dpxDikeyDuzen(this, 8);
    secimKutusu_ = new QWidget;
    l->addWidget(secimKutusu_);
    donen_ = new DpxDonenSimge(14, mavi600);
    girdi_ = new DpxGirdi({.metin = ilkSorgu,
                           .ipucu = s("Zelpa kategorisi ara (örn. avize, 3d yazıcı) ya da numara"),
                           .saltOkunur = kilitli_,
                           .onEk = yaziEtiketi(QString(QChar(0x2315)), 14, QFont::Normal, gri500),
                           .sonEk = donen_,
                           .degisti = [this](const QString &m) {
                               arama_->aramaDegisti(m);
                           }});
    girdi_->setObjectName(QStringLiteral("zelpaArama"));
    l->addWidget(girdi_);
    mesajYazisi_ = ktNot(QString());
    l->addWidget(mesajYazisi_);
    liste_ = new QWidget;
    dpxDikeyDuzen(liste_, 2);
    l->addWidget(sonucAlani(liste_, 220));
    ciz();
    // Comes last because a change in the search leads to ciz(), which uses the widgets made above
    // without checking them for null.
    arama_->simdiAra(ilkSorgu);
}

ZelpaSecici::~ZelpaSecici() = default;

// The static empty list gives the reference something to point at while there is no page, so
// callers can take size() or loop without a null check.
const QList<KtZelpaDugum> &ZelpaSecici::sonuclar() const {
    static const QList<KtZelpaDugum> yok;
    return arama_->sonSayfa() ? *arama_->sonSayfa() : yok;
}

// Runs for the start of a search as well as its end. The message is settled first because ciz()
// paints mesaj_ as it stands.
void ZelpaSecici::aramaDegisti() {
    aramaMesaji(*arama_, &mesaj_);
    ciz();
}

// Does not call secildi_. The owner sets the choice from its own ciz(), and a report back from
// here would start that redraw again without end.
void ZelpaSecici::secimAyarla(std::optional<KtZelpaDugum> secim) {
    secim_ = std::move(secim);
    ciz();
}

// The owner calls this on each of its redraws, so an unchanged lock returns early and spares
// rebuilding the rows.
void ZelpaSecici::kilitAyarla(bool kilitli) {
    if (kilitli_ == kilitli)
        return;
    kilitli_ = kilitli;
    girdi_->setSaltOkunur(kilitli);
    ciz();
}

void ZelpaSecici::_yazildi() {
    arama_->aramayiHemenUygula();
}

// The row number was fixed when the row was drawn and the click arrives a turn later. By then the
// list may be shorter or the picker locked, hence the checks. secim_ is left alone here; it
// changes when the owner calls secimAyarla().
void ZelpaSecici::sec(int sira) {
    if (kilitli_ || sira < 0 || sira >= sonuclar().size() || !secildi_)
        return;
    secildi_(sonuclar()[sira]);
}

void ZelpaSecici::ciz() {
    temizle(secimKutusu_);
    // A widget holds one layout, and Qt refuses a second while the first is there, so the old one
    // goes before a new one is made. On the first pass layout() is null, and deleting null does
    // nothing.
    delete secimKutusu_->layout();
    if (secim_) {
        auto *l = new QHBoxLayout(secimKutusu_);
        l->setContentsMargins(10, 6, 6, 6);
        secimKutusu_->setAttribute(Qt::WA_StyledBackground);
        secimKutusu_->setStyleSheet(
            QStringLiteral("background:%1;border:1px solid %2;border-radius:8px;")
                .arg(QColor::fromRgba(yesil50).name(), QColor::fromRgba(yesil200).name()));
        // A choice without a path is shown by its number: id 42 becomes "#42".
        QLabel *yol = yaziEtiketi(secim_->yol.isEmpty() ? QStringLiteral("#%1").arg(secim_->id) : secim_->yol,
                                  12.5, QFont::DemiBold, yesil600);
        // The box's style has no selector, so its border and background would reach this child
        // label too; they are switched off here to avoid a frame inside the frame.
        yol->setStyleSheet(yol->styleSheet() + QStringLiteral("border:none;background:transparent;"));
        l->addWidget(yol, 1);
        if (!kilitli_) {
            auto *kaldir = new DpxDugme({.simge = Ikon{0xf00d},
                                         .eylem =
                                             [this] {
                                                 if (secildi_)
                                                     secildi_(std::nullopt);
                                             },
                                         .ipucu = s("Seçimi kaldır"),
                                         .ic = {6, 4, 6, 4}});
            kaldir->setObjectName(QStringLiteral("zelpaSecimKaldir"));
            l->addWidget(kaldir);
        }
    }
    secimKutusu_->setVisible(secim_.has_value());
    donen_->setVisible(araniyor());
    mesajYazisi_->setText(mesaj_);
    const QList<KtZelpaDugum> &sonuc = sonuclar();
    // "No result" is a plain answer and is painted grey; other messages are failures and are
    // painted red. The list must also be empty for grey.
    const bool gri = sonuc.isEmpty() && mesaj_.startsWith(QStringLiteral("Sonuç"));
    mesajYazisi_->setStyleSheet(
        QStringLiteral("color:%1;").arg(QColor::fromRgba(gri ? gri500 : kirmizi600).name()));
    mesajYazisi_->setVisible(!mesaj_.isEmpty());
    temizle(liste_);
    for (int i = 0; i < sonuc.size(); ++i) {
        const KtZelpaDugum &d = sonuc[i];
        // The chosen row is found by id, not by position, so it is still marked when another
        // search returns it in a different place. While locked, the rows get an empty function and
        // become inert.
        liste_->layout()->addWidget(new SonucSatiri(
            sonSeviye(d.yol), d.yol, secim_ && secim_->id == d.id,
            kilitli_ ? std::function<void()>() : [this, i] { sec(i); }));
    }
    // The first parent is the viewport and the second the scroll area. Hiding the area itself
    // leaves no empty space; another widget put between them would make this hide the wrong one.
    liste_->parentWidget()->parentWidget()->setVisible(!sonuc.isEmpty());
}

// ---- KtKayitGovdesi

KtKayitGovdesi::KtKayitGovdesi(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kimlik_(&ktKimlikUret) {}

// Used for checks that fail before anything is sent, so kaydediyor_ is not touched and the form
// stays open for typing. The ciz() called here is the derived form's, which has to end in
// durumCiz() for the text to appear.
void KtKayitGovdesi::uyar(const QString &metin) {
    hata_ = metin;
    ciz();
}

// Must run before the first co_await of a save: the flag it sets is what makes a second Enter or
// click return at the top of _kaydet(). The previous error is cleared with it.
void KtKayitGovdesi::kayitBasladi() {
    kaydediyor_ = true;
    hata_.clear();
    ciz();
}

// The id keeper hears the outcome in both cases; a null hata means success. On success the window
// closes with metin as its result, and kaydediyor_ stays true, so the closing form takes no second
// save. On failure the catalogue is refreshed as well, since a lost answer may hide a save that
// went through, and the form is unlocked with its fields kept.
void KtKayitGovdesi::kayitBitti(const std::exception_ptr &hata, const QString &metin) {
    kimlik_.sonuc(hata);
    if (!hata) {
        dpxDiyalogKapat(this, metin);
        return;
    }
    katalogProvider(oturum_).yenile(0);
    kaydediyor_ = false;
    hata_ = etHataMetni(hata);
    ciz();
}

void KtKayitGovdesi::durumCiz() {
    hataYazisi_->setText(hata_);
    hataYazisi_->setVisible(!hata_.isEmpty());
    // The constructors already call ciz(), at a time when no frame has been set, so null is a
    // normal case here.
    if (cerceve_)
        cerceve_->mesgulAyarla(kaydediyor_);
}

// ---- KategoriAcPenceresi

KategoriAcPenceresi::KategoriAcPenceresi(Kapsayici &oturum, KtKatalog katalog, qint64 ustId, QWidget *ust)
    : KtKayitGovdesi(oturum, ust), katalog_(std::move(katalog)),
      _ust(ustId >= 1 ? ustId : (katalog_.zelpa ? katalog_.zelpa->kokId : 0)) {
    // The parent starts as ustId when that is at least 1, else as the tree's root, else as 0 when
    // there is no tree: ustId 0 with root 7 starts at 7. The initialiser reads katalog_, not the
    // moved-from parameter, so katalog_ must be declared before _ust.
    setObjectName(QStringLiteral("kategoriAcPenceresi"));
    auto *l = dpxDikeyDuzen(this, 10);
    l->addWidget(ktEtiket(s("Kategori adı")));
    // Enter drops the task that _kaydet() returns. A QCoro coroutine runs on without it, and the
    // outcome reaches the form through kayitBitti().
    ad_ = new DpxGirdi(
        {.ipucu = s("Örn. Avizeler"), .enter = [this] { (void)_kaydet(); }, .otomatikOdak = true});
    ad_->setObjectName(QStringLiteral("kategoriAd"));
    l->addWidget(ad_);
    l->addWidget(ktEtiket(s("Üst kategori")));
    QList<DpxSecenek<qint64>> secenekler;
    for (const auto &[id, etiket] : katalog_.ustSecenekleri())
        secenekler.append({id, etiket});
    ustSecici_ = new DpxSecici<qint64>(_ust, secenekler, [this](const qint64 &id) {
        _ust = id;
        ciz();
    });
    ustSecici_->setObjectName(QStringLiteral("kategoriUst"));
    l->addWidget(ustSecici_);
    ustNotu_ =
        ktNot(s("Seçilen üst kategori şu an en alt kategori ve Zelpa'a bağlı: altına kategori açılınca grup "
                "olur ve Zelpa bağı kaldırılır."),
              amber600);
    l->addWidget(ustNotu_);
    grupKutusu_ =
        new DpxOnayKutusu(false, s("Grup kategori (altına kategori açacağım)"),
                          s("Grup kategoriler Zelpa'a bağlanmaz; ürünler ve pazaryeri eşlemeleri en alt "
                            "kategorilerde."),
                          [this](bool b) {
                              // Ticks during a save are ignored, so grup_ keeps the value that was
                              // sent.
                              if (kaydediyor_)
                                  return;
                              grup_ = b;
                              ciz();
                          });
    grupKutusu_->setObjectName(QStringLiteral("kategoriGrup"));
    l->addWidget(grupKutusu_);
    zelpaAlani_ = new QWidget;
    auto *z = dpxDikeyDuzen(zelpaAlani_, 8);
    z->addWidget(ktEtiket(s("Zelpa kategorisi (en alt)")));
    // The choice makes a round trip: the picker reports it here, it is stored in dugum_, and ciz()
    // hands it back through secimAyarla(). A null value is the removal of the choice.
    secici_ = new ZelpaSecici(
        oturum_, std::nullopt,
        [this](std::optional<KtZelpaDugum> d) {
            dugum_ = std::move(d);
            ciz();
        },
        QString(), false);
    z->addWidget(secici_);
    z->addWidget(
        ktNot(s("Pazaryeri kategorileri (Trendyol, Hepsiburada …) Zelpa kategorisinden otomatik gelir.")));
    l->addWidget(zelpaAlani_);
    hataYazisi_ = ktHataYazisi(QString());
    l->addWidget(hataYazisi_);
    ciz();
}

void KategoriAcPenceresi::ciz() {
    const KtZelpaSatir *r = katalog_.zelpa ? katalog_.zelpa->satir(_ust) : nullptr;
    // The warning is for a parent that would lose its binding: neither a group nor the root, and
    // with a zelpaId of at least 1. r is null without a tree or for an id the tree does not know,
    // and the note is then hidden.
    ustNotu_->setVisible(r && !r->grup && !r->kok && r->zelpaId >= 1);
    grupKutusu_->setDeger(grup_);
    // Ticking the group box hides the picker but keeps dugum_, so unticking brings the choice
    // back. _kaydet() looks at grup_ first and does not send the hidden choice.
    zelpaAlani_->setVisible(!grup_);
    secici_->secimAyarla(dugum_);
    secici_->kilitAyarla(kaydediyor_);
    ad_->setSaltOkunur(kaydediyor_);
    ustSecici_->setEnabled(!kaydediyor_);
    durumCiz();
}

QCoro::Task<> KategoriAcPenceresi::_kaydet() {
    if (kaydediyor_)
        co_return;
    const QString ad = ad_->metin().trimmed();
    if (ad.isEmpty()) {
        uyar(s("Kategori adı yazın."));
        co_return;
    }
    // Past this check dugum_ holds a value whenever grup_ is false, which the dereference below
    // relies on.
    if (!grup_ && !dugum_) {
        uyar(s("Zelpa kategorisi seçin ya da \"grup kategori\" işaretleyin."));
        co_return;
    }
    kayitBasladi();
    // Besides the title and the parent, the request carries one of two fields: "grup" for a group
    // or "google_taxonomy_id" for a bound category, not both.
    Json alanlar{{"baslik", ad.toStdString()}, {"ust_id", _ust}};
    if (grup_)
        alanlar["grup"] = "1";
    else
        alanlar["google_taxonomy_id"] = std::to_string(dugum_->id);
    // The same fields after a lost answer go again under the same id: one category, not two.
    const QString kimlik = kimlik_.al(alanlar);
    // The window can be closed while the request is under way, and the form is then deleted. After
    // the co_await no member may be touched before ben has been checked.
    QPointer<KategoriAcPenceresi> ben = this;
    KatalogIstemci &c = katalogIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<KtKayitSonucu>> kayit = yanitiBekle(c.kategoriKaydet(alanlar, kimlik));
    const IstekYaniti<KtKayitSonucu> yanit = co_await std::move(kayit);
    if (!ben)
        co_return;
    kayitBitti(yanit.hata, yanit.deger ? yanit.deger->metin() : QString());
}

// Suspends until the window closes. The text that kayitBitti() passed to dpxDiyalogKapat() arrives
// as sonuc.
QCoro::Task<std::optional<QString>> KategoriAcPenceresi::ac(QWidget *baglam, Kapsayici &oturum,
                                                            KtKatalog katalog, qint64 ustId) {
    auto *govde = new KategoriAcPenceresi(oturum, std::move(katalog), ustId);
    QCoro::Task<QVariant> ac = ktFormPenceresiAc(baglam, govde, s("Yeni kategori"), 560, s("Kategoriyi aç"));
    const QVariant sonuc = co_await std::move(ac);
    co_return ktKapanisMetni(sonuc);
}

// ---- KanalSecPenceresi

KanalSecPenceresi::KanalSecPenceresi(Kapsayici &oturum, KtKanal kanal, QString ilkSorgu, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)),
      arama_(
          new KtAramaListesi<KtKanalKategori>([istemci = &katalogIstemciProvider(oturum), kod = kanal_.kod](
                                                  QString q) { return kanalAra(istemci, kod, std::move(q)); },
                                              std::chrono::milliseconds(ZelpaSecici::kBekleme), this)) {
    // The search above takes the channel code from kanal_, because the parameter has already been
    // moved from. Unlike ZelpaSecici, this picker keeps the choice itself until the window's
    // button asks for it.
    setObjectName(QStringLiteral("kanalSecPenceresi"));
    connect(arama_, &SayfaliListeTemeli::degisti, this, &KanalSecPenceresi::aramaDegisti);
    auto *l = dpxDikeyDuzen(this, 8);
    donen_ = new DpxDonenSimge(14, mavi600);
    girdi_ = new DpxGirdi({.metin = ilkSorgu,
                           .ipucu = kanal_.ad + s(" kategorisi ara"),
                           .onEk = yaziEtiketi(QString(QChar(0x2315)), 14, QFont::Normal, gri500),
                           .sonEk = donen_,
                           .degisti = [this](const QString &m) { arama_->aramaDegisti(m); },
                           .otomatikOdak = true});
    girdi_->setObjectName(QStringLiteral("kanalArama"));
    l->addWidget(girdi_);
    l->addWidget(ktNot(s("Yalnız en alt (son) kategoriler listelenir.")));
    liste_ = new QWidget;
    dpxDikeyDuzen(liste_, 2);
    l->addWidget(sonucAlani(liste_, 320));
    mesajYazisi_ = ktHataYazisi(QString());
    l->addWidget(mesajYazisi_);
    ciz();
    arama_->simdiAra(ilkSorgu);
}

KanalSecPenceresi::~KanalSecPenceresi() = default;

const QList<KtKanalKategori> &KanalSecPenceresi::sonuclar() const {
    static const QList<KtKanalKategori> yok;
    return arama_->sonSayfa() ? *arama_->sonSayfa() : yok;
}

// aramaMesaji() leaves the line as it was during a search, so it is emptied here first. Otherwise
// a line such as the reminder from _donus() would stay on screen while new results are being
// fetched.
void KanalSecPenceresi::aramaDegisti() {
    if (arama_->yukleniyor())
        mesaj_.clear();
    aramaMesaji(*arama_, &mesaj_);
    ciz();
}

void KanalSecPenceresi::_yazildi() {
    arama_->aramayiHemenUygula();
}

// secili_ is a copy of the row, so the choice outlives a new search, even one whose results no
// longer contain it. The bounds are checked because the click arrives a turn after the row was
// drawn.
void KanalSecPenceresi::sec(int sira) {
    if (sira < 0 || sira >= sonuclar().size())
        return;
    secili_ = sonuclar()[sira];
    ciz();
}

// Without a choice it shows a reminder and returns nothing, which keeps the window open. The
// second text is the path or, when that is empty, the name: an empty path with the name "Avize"
// returns "Avize".
std::optional<std::pair<QString, QString>> KanalSecPenceresi::_donus() {
    if (!secili_) {
        mesaj_ = s("Listeden bir kategori seçin.");
        ciz();
        return std::nullopt;
    }
    return std::make_pair(secili_->id, secili_->yol.isEmpty() ? secili_->ad : secili_->yol);
}

void KanalSecPenceresi::ciz() {
    donen_->setVisible(araniyor());
    temizle(liste_);
    const QList<KtKanalKategori> &sonuc = sonuclar();
    for (int i = 0; i < sonuc.size(); ++i) {
        const KtKanalKategori &h = sonuc[i];
        // Row clicks are queued on the application, so one can still arrive after this picker is
        // gone; the QPointer is then null and the click is dropped.
        QPointer<KanalSecPenceresi> ben = this;
        liste_->layout()->addWidget(new SonucSatiri(h.ad.isEmpty() ? u'#' + h.id : h.ad, h.yol,
                                                    secili_ && secili_->id == h.id, [ben, i] {
                                                        if (ben)
                                                            ben->sec(i);
                                                    }));
    }
    liste_->parentWidget()->parentWidget()->setVisible(!sonuc.isEmpty());
    mesajYazisi_->setText(mesaj_);
    mesajYazisi_->setVisible(!mesaj_.isEmpty());
}

QCoro::Task<std::optional<std::pair<QString, QString>>>
KanalSecPenceresi::ac(QWidget *baglam, Kapsayici &oturum, KtKanal kanal, QString ilkSorgu) {
    // The title is built first, since kanal is moved into the body on the next line.
    const QString baslik = kanal.ad + s(" kategorisi seç");
    auto *govde = new KanalSecPenceresi(oturum, std::move(kanal), std::move(ilkSorgu));
    auto *pencere = new DpxPencere({.baslik = baslik,
                                    .govde = govde,
                                    .enFazlaGenislik = 620,
                                    .birincilEylem =
                                        [govde] {
                                            // Closes the window when there is a choice. The pair
                                            // travels as a list of two strings, id then path,
                                            // because a QVariant can carry that without
                                            // registering a type.
                                            if (const auto d = govde->_donus())
                                                dpxDiyalogKapat(govde, QStringList{d->first, d->second});
                                        },
                                    .birincilEtiket = s("Seç")});
    DpxDiyalogAyari ayar;
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(ayar));
    const QStringList l = sonuc.toStringList();
    // A result that is not exactly two strings, such as the invalid one of a window closed without
    // a value, counts as no choice.
    if (!sonuc.isValid() || l.size() != 2)
        co_return std::nullopt;
    co_return std::make_pair(l[0], l[1]);
}

// ---- KtMarkaPenceresi

KtMarkaPenceresi::KtMarkaPenceresi(Kapsayici &oturum, std::optional<KtMarka> marka, QWidget *ust)
    : KtKayitGovdesi(oturum, ust), marka_(std::move(marka)), _aktif(!marka_ || marka_->durum) {
    // Without a marka the form is for a new brand, and _aktif starts true; an existing brand
    // brings its own durum.
    setObjectName(QStringLiteral("markaPenceresi"));
    auto *l = dpxDikeyDuzen(this, 10);
    l->addWidget(ktEtiket(s("Marka adı")));
    _ad = new DpxGirdi({.metin = marka_ ? marka_->baslik : QString(),
                        .ipucu = s("Örn. Philips"),
                        .enter = [this] { (void)_kaydet(); },
                        .otomatikOdak = true});
    _ad->setObjectName(QStringLiteral("markaAd"));
    l->addWidget(_ad);
    aktifKutusu_ = new DpxOnayKutusu(_aktif, s("Aktif (sitede görünür)"), {}, [this](bool b) {
        if (kaydediyor_)
            return;
        _aktif = b;
        ciz();
    });
    aktifKutusu_->setObjectName(QStringLiteral("markaAktif"));
    l->addWidget(aktifKutusu_);
    // Three cases: a new brand gets its address from the name, an existing address is kept when
    // the name changes, and an empty one is filled on saving. With seoUrl "philips" the text shows
    // marka/philips/.
    const QString yardim = !marka_ ? s("Site adresi (marka/…/) addan otomatik üretilir. Logo ve ana sayfa "
                                       "şeridi web panelinden eklenir.")
                           : !marka_->seoUrl.isEmpty()
                               ? s("Site adresi (marka/") + marka_->seoUrl +
                                     s("/) ad değişse de korunur — dış bağlantılar kırılmaz.")
                               : s("Bu markanın site adresi boş: kaydedince addan üretilir.");
    l->addWidget(ktNot(yardim));
    hataYazisi_ = ktHataYazisi(QString());
    l->addWidget(hataYazisi_);
    ciz();
}

void KtMarkaPenceresi::ciz() {
    aktifKutusu_->setDeger(_aktif);
    durumCiz();
}

QCoro::Task<> KtMarkaPenceresi::_kaydet() {
    if (kaydediyor_)
        co_return;
    const QString ad = _ad->metin().trimmed();
    if (ad.isEmpty()) {
        uyar(s("Marka adı yazın."));
        co_return;
    }
    kayitBasladi();
    // An id of 0 stands for a new brand.
    const qint64 id = marka_ ? marka_->id : 0;
    // The request id is taken for the same three values that markaKaydet() gets below. The two
    // calls must stay in step, or a repeat with changed fields could go out under the old id.
    const QString kimlik = kimlik_.al(KatalogIstemci::markaGovdesi(_aktif, ad, id));
    QPointer<KtMarkaPenceresi> ben = this;
    KatalogIstemci &c = katalogIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<QString>> kayit = yanitiBekle(c.markaKaydet(_aktif, ad, id, kimlik));
    const IstekYaniti<QString> yanit = co_await std::move(kayit);
    if (!ben)
        co_return;
    // A failed request has no value; the empty text that stands in is not used, because
    // kayitBitti() reads metin on success.
    kayitBitti(yanit.hata, yanit.deger.value_or(QString()));
}

QCoro::Task<std::optional<QString>> KtMarkaPenceresi::ac(QWidget *baglam, Kapsayici &oturum,
                                                         std::optional<KtMarka> marka) {
    // Read before marka is moved into the form; afterwards its content could not be relied on.
    const QString baslik = marka ? s("Markayı düzenle") : s("Yeni marka");
    auto *govde = new KtMarkaPenceresi(oturum, std::move(marka));
    QCoro::Task<QVariant> ac = ktFormPenceresiAc(baglam, govde, baslik, 440, s("Kaydet"));
    const QVariant sonuc = co_await std::move(ac);
    co_return ktKapanisMetni(sonuc);
}

// Not a coroutine itself: it reads the QPointer at once and passes on the task of ac(). If the
// widget is already gone, baglam arrives there as null.
QCoro::Task<std::optional<QString>> kategoriAcPenceresi(QPointer<QWidget> baglam, Kapsayici &oturum,
                                                        KtKatalog katalog, qint64 ustId) {
    return KategoriAcPenceresi::ac(baglam.data(), oturum, std::move(katalog), ustId);
}

QCoro::Task<std::optional<QString>> kategoriDuzenlePenceresi(QPointer<QWidget> baglam, Kapsayici &oturum,
                                                             KtKatalog katalog, qint64 id) {
    return KategoriDuzenlePenceresi::ac(baglam.data(), oturum, std::move(katalog), id);
}

QCoro::Task<std::optional<QString>> markaPenceresi(QPointer<QWidget> baglam, Kapsayici &oturum,
                                                   std::optional<KtMarka> marka) {
    return KtMarkaPenceresi::ac(baglam.data(), oturum, std::move(marka));
}

} // namespace tarvix
