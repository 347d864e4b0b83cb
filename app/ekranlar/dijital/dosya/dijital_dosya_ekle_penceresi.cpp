/*
 * Shows an editor that either uploads local files one after another or saves an external link, and
 * the function at the end that opens it in a form window. Callbacks change a member and call
 * ciz(), which redraws the widgets from the members. Picked or dropped files go through ekle()
 * into adaylar_; yukle() chooses the rows to send and yuklemeleriGonder() sends them, each through
 * its own Akis found by the row's key, while linkEkle() uses the single linkAkisi_. Both saves run
 * against durum(), whose busy state locks the editor. The flows belong to akisSahibi_, which
 * dijitalDosyaEkle() takes away before the window opens and gives up after it closes.
 */
#include "app/ekranlar/dijital/dosya/dijital_dosya_ekle_penceresi.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_hata_kutusu.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dosya_adi.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_duzen_bosaltma.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_kirilan_etiket.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_etiketi.h"

#include <nlohmann/json.hpp>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using Akis = DijitalDosyaEklePenceresi::Akis;
// An upload run, whose result is how many files it stored, and the link's save.
using Yukleme = FormKaydi<int, DjHata>;
using LinkKaydi = FormKaydi<DjKayit, DjHata>;

// The run's and the link's outcomes are the window's own to show (the rows, its dialog), not the
// outcome line.
void kendiGosterir(const QString &, const std::optional<DjHata> &) {}

// The text under a row whose upload ended without an answer. yuklemeleriGonder() sets it together
// with belirsiz, the flag that makes yukle() ask before that row is sent again.
const QString kBelirsizSatir = QStringLiteral(
    "Yanıt alınamadı; dosya sunucuya ulaşmış olabilir. Pencere kapanınca arşiv yeniden okunur; yeniden "
    "yüklemeden önce sorulur.");

// Plain text is forced because QLabel would otherwise guess the format, and a text with angle
// brackets in it could be drawn as markup.
QLabel *yazi(const QString &metin, const QString &stil, QWidget *ust = nullptr) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(djStil(stil));
    return l;
}

// Called for rows that are not images, or not drawn as one. Whatever is neither a video nor a PDF
// gets the Word icon, so a newly accepted extension shows as a Word file until it has a case here.
Ikon turIkonu(const QString &uzanti) {
    if (djVideoUzanti(uzanti))
        return Ikon{0xf1c8}; // file-video
    if (uzanti == u"pdf")
        return Ikon{0xf1c1}; // file-pdf
    return Ikon{0xf1c2};     // file-word
}

// A small picture of an image file, decoded at the box's size only.
QPixmap kucukResim(const QString &yol, int kenar) {
    QImageReader r(yol);
    r.setAutoTransform(true);
    // The size is asked for before any pixel is decoded. A file that cannot tell its size gives a
    // null pixmap here, and adaylariCiz() then draws an icon instead.
    const QSize s = r.size();
    if (!s.isValid() || s.isEmpty())
        return {};
    // The scaled size covers the whole box and keeps the proportions. With a box of 44, a
    // 4000x3000 photo is decoded at 58x44, and the crop below takes 7 pixels off its left side and
    // the rest off its right.
    r.setScaledSize(s.scaled(kenar, kenar, Qt::KeepAspectRatioByExpanding));
    const QImage i = r.read();
    if (i.isNull())
        return {};
    // The offsets come from the decoded image and not from the size set above: the auto transform
    // may turn a photo by a quarter, which swaps width and height.
    const QImage kirpik = i.copy((i.width() - kenar) / 2, (i.height() - kenar) / 2, kenar, kenar);
    return QPixmap::fromImage(kirpik);
}

} // namespace

// The order at the end matters. ciz() asks mesgul(), which reads kendiDurumu_ as long as no window
// is attached, and it writes to the widgets that kur() creates, so both must be there before the
// first drawing.
DijitalDosyaEklePenceresi::DijitalDosyaEklePenceresi(Kapsayici &oturum, QList<DjDosyaCarisi> cariler,
                                                     DjSozluk kategoriler, qint64 ilkCari, QWidget *ust)
    : QWidget(ust), oturum_(oturum), cariler_(std::move(cariler)), kategoriler_(std::move(kategoriler)) {
    setObjectName(QStringLiteral("DijitalDosyaEklePenceresi"));
    yuklemeKategorileri_ = djYuklemeKategorileri(kategoriler_);
    // The customer asked for is preselected only when it is in the list handed over and its id is
    // positive. Otherwise the user has to choose, since both saves refuse an id below 1.
    for (const DjDosyaCarisi &c : cariler_)
        if (c.id == ilkCari && ilkCari > 0)
            cariId_ = ilkCari;
    // The file dialog is held as a replaceable function. A cancelled dialog returns an empty list,
    // and the remembered folder then stays as it was.
    dosyaSecici_ = [](QWidget *ust) {
        const QStringList l = QFileDialog::getOpenFileNames(
            ust, QStringLiteral("Dosya seçin"), dpxDosyaKlasoru(),
            QStringLiteral("Görsel, video ve belge (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.mp4 *.webm *.ogg "
                           "*.pdf *.doc *.docx)"));
        if (!l.isEmpty())
            dpxDosyaKlasorunuHatirla(l.first());
        return l;
    };
    // The link is a create: its lost answer is read back from the client's archive (a link of
    // that address), so a changed link can go after it.
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::GovdeliSonuclandirma sorgu = [istemci](QString, Json govde) -> QCoro::Task<std::optional<DjKayit>> {
        // The coroutine is an inner lambda without captures, called with the client and the body
        // as parameters. Parameters are copied into the coroutine frame and live across the
        // co_await; captures would live in the lambda object, which may be gone by the time the
        // read comes back.
        return [](DijitalIstemci c, Json g) -> QCoro::Task<std::optional<DjKayit>> {
            const qint64 cari = djI(azAlan(g, "cari_id"));
            const QString url = djS(azAlan(g, "url")).trimmed();
            const QString hepsi;
            const DjDosyaVerisi v = co_await dosyaVerisi(c, cari, hepsi);
            // A link with the same trimmed address counts as proof that the lost save was stored.
            // The record returned for it is empty, so it says that the link exists and carries
            // nothing about it; no match gives nullopt.
            for (const DjDosya &d : v.liste.dosyalar)
                if (d.isLink && d.adres.trimmed() == url)
                    co_return DjKayit{};
            co_return std::nullopt;
        }(istemci, std::move(govde));
    };
    // The flow's parent is akisSahibi_'s object and not this widget, so it can outlive the editor.
    // One flow serves every link saved here, under one pending key, which is why linkEkle() has to
    // look at how the previous link ended.
    linkAkisi_ = new Akis({}, std::move(sorgu), dijitalAkisAyari(true), akisSahibi_.nesne());
    linkAkisi_->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), QStringLiteral("link:yeni"));
    kendiDurumu_ = new DpxFormDurumu(this);
    connect(kendiDurumu_, &DpxFormDurumu::mesgulDegisti, this, &DijitalDosyaEklePenceresi::mesgulDegisti);
    kur();
    ciz();
}

DijitalDosyaEklePenceresi::~DijitalDosyaEklePenceresi() = default;

// After this call the caller holds the owner of the flows and must see to its end;
// dijitalDosyaEkle() passes it to djDosyaAkislariniBirak(), which deletes it.
QObject *DijitalDosyaEklePenceresi::akislariDevret() {
    return akisSahibi_.devret();
}

// From here on durum() means the window's state and no longer the editor's own, so this must come
// before any save is started. The closing ciz() reads the busy state again from the new source and
// lets the window's primary button follow the mode.
void DijitalDosyaEklePenceresi::pencereAyarla(DpxFormPenceresi *pencere) {
    pencere_ = pencere;
    pencere->kirliIslevAyarla([ben = QPointer(this)] { return ben && ben->kirli(); });
    connect(&pencere->durum(), &DpxFormDurumu::mesgulDegisti, this,
            &DijitalDosyaEklePenceresi::mesgulDegisti);
    ciz();
}

// The one place that decides which busy state counts. The saves hand this same object to kaydet(),
// so the lock that the setters and ciz() check is the one the running save holds.
DpxFormDurumu &DijitalDosyaEklePenceresi::durum() const {
    return pencere_ ? pencere_->durum() : *kendiDurumu_;
}

bool DijitalDosyaEklePenceresi::mesgul() const {
    return durum().mesgul();
}

// A save that starts during a drag would otherwise leave the drop area highlighted with "Bırakın"
// although it takes no files while busy.
void DijitalDosyaEklePenceresi::mesgulDegisti() {
    if (mesgul())
        surukleniyor_ = false;
    ciz();
}

// A stored row is no longer unsaved work, while a waiting or failed one is. The link's two fields
// count in either mode, so a name typed before switching to file mode still makes the editor
// dirty.
bool DijitalDosyaEklePenceresi::kirli() const {
    if (std::any_of(adaylar_.cbegin(), adaylar_.cend(),
                    [](const DjDosyaAdayi &a) { return a.durum != u"tamam"; }))
        return true;
    return !linkAdi_->metin().trimmed().isEmpty() || !linkAdresi_->metin().trimmed().isEmpty();
}

bool DijitalDosyaEklePenceresi::birakmaAcik() const {
    return !mesgul() && birakma_ && birakma_->acceptDrops();
}

void DijitalDosyaEklePenceresi::kur() {
    auto *dikey = dpxDikeyDuzen(this, 14);
    const QPointer<DijitalDosyaEklePenceresi> ben(this);

    auto *mod = new DpxMiniSecim<int>(
        mod_, {{0, QStringLiteral("Dosya Yükle")}, {1, QStringLiteral("Harici Link (Figma/PSD/AI)")}},
        [ben](const int &m) {
            if (ben)
                ben->modSec(m);
        });
    mod->setObjectName(QStringLiteral("modSecimi"));
    modSecimi_ = mod;
    auto *modSatiri = new QHBoxLayout;
    modSatiri->addWidget(mod);
    modSatiri->addStretch(1);
    dikey->addLayout(modSatiri);

    // Link mode.
    linkBolumu_ = new QWidget(this);
    linkBolumu_->setObjectName(QStringLiteral("linkBolumu"));
    auto *ld = dpxDikeyDuzen(linkBolumu_, 12);
    // An empty holder with a layout. ciz() puts the customer selector in here in link mode and
    // into dosyaSecicileri_ in file mode, and clears both at each drawing.
    linkCariYeri_ = new QWidget(linkBolumu_);
    dpxDikeyDuzen(linkCariYeri_);
    ld->addWidget(linkCariYeri_);
    linkAdi_ = new DpxGirdi({.ipucu = QStringLiteral("Örn: Instagram gönderi tasarımı")});
    linkAdi_->setObjectName(QStringLiteral("linkAdi"));
    ld->addWidget(new DpxAlan(QStringLiteral("Bağlantı adı"), false, linkAdi_,
                              QStringLiteral("Boş bırakılırsa \"Harici Bağlantı\" yazılır.")));
    linkAdresi_ = new DpxGirdi(
        {.ipucu = QStringLiteral("https://www.figma.com/file/…"), .degisti = [ben](const QString &) {
             // The redraw happens only while an error is showing. ciz() builds the selectors and
             // rows anew, which would be wasted work at each key press.
             if (ben && !ben->linkHatasi_.isEmpty()) {
                 ben->linkHatasi_.clear();
                 ben->ciz();
             }
         }});
    linkAdresi_->setObjectName(QStringLiteral("linkAdresi"));
    ld->addWidget(new DpxAlan(QStringLiteral("URL"), true, linkAdresi_,
                              QStringLiteral("Kategori: PSD/AI/Figma Linki")));
    linkHataKutusu_ = yazi(QString(), QStringLiteral("color:{kirmizi600};background:%1;border:1px solid "
                                                     "%2;border-radius:8px;padding:8px 10px;")
                                          .arg(Tema::stilRengi(Tema::Palet::kirmizi50),
                                               Tema::stilRengi(Tema::Palet::kirmizi200)));
    linkHataKutusu_->setObjectName(QStringLiteral("linkHatasi"));
    ld->addWidget(linkHataKutusu_);
    dikey->addWidget(linkBolumu_);

    // File mode.
    dosyaBolumu_ = new QWidget(this);
    dosyaBolumu_->setObjectName(QStringLiteral("dosyaBolumu"));
    auto *dd = dpxDikeyDuzen(dosyaBolumu_, 12);
    dosyaSecicileri_ = new QWidget(dosyaBolumu_);
    dpxDikeyDuzen(dosyaSecicileri_);
    dd->addWidget(dosyaSecicileri_);

    auto *b = new QFrame(dosyaBolumu_);
    b->setObjectName(QStringLiteral("birakmaAlani"));
    b->setAcceptDrops(true);
    // The drop area is a plain QFrame with no handlers of its own: its clicks and drags are
    // handled in eventFilter(), which recognises it through birakma_.
    b->installEventFilter(this);
    b->setMinimumHeight(96);
    auto *bd = dpxDikeyDuzen(b, 4, {14, 14, 14, 14});
    bd->addWidget(new IkonEtiketi(Ikon{0xf093}, 20, QColor::fromRgba(Tema::Palet::gri400), b), 0,
                  Qt::AlignHCenter);
    birakmaMetni_ =
        yazi(QString(), QStringLiteral("font-weight:600;color:{gri700};background:transparent;"), b);
    birakmaMetni_->setAlignment(Qt::AlignCenter);
    bd->addWidget(birakmaMetni_);
    auto *sinir =
        yazi(QStringLiteral("Görsel (PNG, JPG, GIF, WEBP, BMP) en fazla 8 MB · Video (MP4, WEBM, OGG) en "
                            "fazla 60 MB · Belge (PDF, DOC, DOCX) en fazla 15 MB"),
             QStringLiteral("color:{gri500};font-size:11.5px;background:transparent;"), b);
    sinir->setAlignment(Qt::AlignCenter);
    bd->addWidget(sinir);
    birakma_ = b;
    dd->addWidget(b);

    satirlar_ = new QWidget(dosyaBolumu_);
    satirlar_->setObjectName(QStringLiteral("adaySatirlari"));
    dpxDikeyDuzen(satirlar_, 6);
    dd->addWidget(satirlar_);
    dd->addWidget(
        yazi(QStringLiteral("Kategori seçilmezse \"Diğer\" olarak kaydedilir. Dosya bağlantısı oturum "
                            "gerektirmez; bağlantıyı bilen herkes dosyayı açabilir."),
             QStringLiteral("color:{gri500};font-size:11.5px;")));
    dikey->addWidget(dosyaBolumu_);
}

// Can be called at any time after kur(), since it takes everything from the members. The selectors
// and rows are created anew, so keep no pointer to them; the two link fields are kept, as the
// typed text lives only in them.
void DijitalDosyaEklePenceresi::ciz() {
    const QPointer<DijitalDosyaEklePenceresi> ben(this);
    const bool kilitli = mesgul();
    // The cast relies on kur() storing a DpxMiniSecim<int> in modSecimi_. Change the type there
    // and here together.
    static_cast<DpxMiniSecim<int> *>(modSecimi_)->setDeger(mod_);
    modSecimi_->setEnabled(!kilitli);
    linkBolumu_->setVisible(mod_ == 1);
    dosyaBolumu_->setVisible(mod_ == 0);
    linkAdi_->setSaltOkunur(kilitli);
    linkAdresi_->setSaltOkunur(kilitli);
    linkHataKutusu_->setText(linkHatasi_);
    linkHataKutusu_->setVisible(!linkHatasi_.isEmpty());

    QList<DpxSecenek<qint64>> cariSecenekleri;
    for (const auto &[id, ad] : djCariSecenekleri(cariler_))
        cariSecenekleri.append({id, ad});
    const auto cariSecici = [&]() {
        auto *s = new DpxSecici<qint64>(cariId_, cariSecenekleri, [ben](const qint64 &id) {
            if (ben)
                ben->cariSec(id);
        });
        s->setObjectName(QStringLiteral("cariSecici"));
        s->setEnabled(!kilitli);
        return new DpxAlan(QStringLiteral("Müşteri"), true, s);
    };
    // This drawing is often started by a selector's own callback, through cariSec() or
    // kategoriSec(). Deleting that selector on the spot would destroy it while its callback is
    // still running.
    dpxDuzeniSonraBosalt(linkCariYeri_->layout());
    dpxDuzeniSonraBosalt(dosyaSecicileri_->layout());
    if (mod_ == 1) {
        linkCariYeri_->layout()->addWidget(cariSecici());
    } else {
        // The first entry has an empty code, meaning that no category was chosen; yukle() sends
        // such a run as "diger".
        QList<DpxSecenek<QString>> kat{{QString(), QStringLiteral("— Kategori seçin —")}};
        for (const auto &[kod, ad] : yuklemeKategorileri_)
            kat.append({kod, ad});
        auto *ks = new DpxSecici<QString>(kategori_, kat, [ben](const QString &k) {
            if (ben)
                ben->kategoriSec(k);
        });
        ks->setObjectName(QStringLiteral("kategoriSecici"));
        ks->setEnabled(!kilitli);
        dosyaSecicileri_->layout()->addWidget(
            new DpxIkili(cariSecici(), new DpxAlan(QStringLiteral("Kategori"), false, ks)));
    }

    birakma_->setAcceptDrops(!kilitli);
    birakma_->setCursor(kilitli ? Qt::ArrowCursor : Qt::PointingHandCursor);
    birakmaMetni_->setText(surukleniyor_ ? QStringLiteral("Bırakın")
                                         : QStringLiteral("Tıklayın ya da dosyaları buraya sürükleyin"));
    // The rules are bound to the frame's object name. Without the selector the labels inside the
    // frame would inherit the border too.
    birakma_->setStyleSheet(
        surukleniyor_ ? djStil(QStringLiteral("#birakmaAlani{border:2px solid {mavi600};background:{mavi50};"
                                              "border-radius:12px;}"))
                      : djStil(QStringLiteral("#birakmaAlani{border:1.5px dashed {gri300};background:{beyaz};"
                                              "border-radius:12px;}")));
    adaylariCiz();

    if (pencere_) {
        const QString etiket = mod_ == 1 ? QStringLiteral("Ekle") : QStringLiteral("Yükle");
        // The button is set again only when the mode really changes its label. The action looks at
        // mod_ when it is pressed, so it fits the mode of that moment and not the one in which it
        // was installed.
        if (pencere_->birincilEtiket() != etiket)
            pencere_->birincilAyarla(etiket, [ben] {
                if (!ben)
                    return;
                if (ben->mod_ == 1)
                    ben->linkEkle();
                else
                    ben->yukle();
            });
    }
}

// Builds all the rows again from adaylar_. During a run yuklemeleriGonder() calls it directly at
// each change of state, which leaves the selectors and the rest of the form alone.
void DijitalDosyaEklePenceresi::adaylariCiz() {
    const bool kilitli = mesgul();
    QLayout *l = satirlar_->layout();
    dpxDuzeniSonraBosalt(l);
    const QPointer<DijitalDosyaEklePenceresi> ben(this);
    for (const DjDosyaAdayi &a : adaylar_) {
        const bool hatali = a.durum == u"hata" || a.belirsiz;
        auto *satir = new QFrame;
        satir->setObjectName(QStringLiteral("adaySatiri"));
        satir->setProperty("anahtar", QVariant::fromValue(a.anahtar));
        satir->setStyleSheet(
            hatali
                ? djStil(QStringLiteral("#adaySatiri{background:%1;border:1px solid %2;"
                                        "border-radius:10px;}"))
                      .arg(Tema::stilRengi(Tema::Palet::kirmizi50), Tema::stilRengi(Tema::Palet::kirmizi200))
                : djStil(QStringLiteral("#adaySatiri{background:{beyaz};border:1px solid {gri200};"
                                        "border-radius:10px;}")));
        auto *y = dpxYatayDuzen(satir, 10, {8, 8, 8, 8});
        auto *kutu = new QLabel(satir);
        kutu->setFixedSize(44, 44);
        kutu->setAlignment(Qt::AlignCenter);
        kutu->setStyleSheet(djStil(QStringLiteral("background:{gri100};border-radius:8px;")));
        // The picture is decoded again at each drawing, so its cost grows with the number of image
        // rows. An image that cannot be read gets the general picture icon; other files get the
        // icon of their type.
        const QPixmap p = a.gorsel() ? kucukResim(a.yol, 44) : QPixmap();
        if (!p.isNull()) {
            kutu->setPixmap(p);
        } else {
            auto *ik = dpxDikeyDuzen(kutu);
            ik->addWidget(new IkonEtiketi(a.gorsel() ? Ikon{0xf03e} : turIkonu(a.uzanti()), 18,
                                          QColor::fromRgba(Tema::Palet::gri500), kutu),
                          0, Qt::AlignCenter);
        }
        y->addWidget(kutu);
        auto *metin = dpxDikeyDuzen(nullptr, 2);
        // A long name is cut in its middle and gives way: the category and the remove buttons
        // stay in the window.
        auto *ad = new DpxDosyaAdi(a.ad);
        ad->setStyleSheet(djStil(QStringLiteral("font-weight:700;color:{gri900};background:transparent;")));
        ad->setObjectName(QStringLiteral("adayAdi"));
        metin->addWidget(ad);
        QLabel *alt = nullptr;
        if (!a.hata.isEmpty()) {
            // The server's sentence may name the file: broken where it must, never wider than the row.
            alt = new DpxKirilanEtiket(gorunenAd(a.hata));
            alt->setStyleSheet(
                djStil(QStringLiteral("color:{kirmizi600};font-size:11.5px;background:transparent;")));
            // Room for two lines: with a line spacing of 15 pixels the label is at most 32 high. A
            // longer error is cut there and does not stretch the row.
            alt->setMaximumHeight(alt->fontMetrics().lineSpacing() * 2 + 2);
        } else {
            alt = yazi(djBoyutMetni(a.boyut) + QStringLiteral(" · en fazla ") +
                           djBoyutMetni(djBoyutSiniri(a.uzanti())),
                       QStringLiteral("color:{gri500};font-size:11.5px;background:transparent;"));
        }
        alt->setObjectName(QStringLiteral("adayAlti"));
        metin->addWidget(alt);
        y->addLayout(metin, 1);
        if (a.durum == u"yukleniyor") {
            y->addWidget(new DpxDonenSimge(14, Tema::Palet::mavi600, satir));
        } else if (a.durum == u"tamam") {
            y->addWidget(new IkonEtiketi(Ikon{0xf00c}, 14, QColor::fromRgba(Tema::Palet::yesil600), satir));
        } else {
            // The key is captured and not the row: a is a reference into adaylar_, and the list
            // may have changed by the time the button is pressed. A key that is gone is ignored by
            // adayCikar().
            const quint64 k = a.anahtar;
            auto *x =
                new DpxDugme({.simge = Ikon{0xf00d},
                              .eylem = kilitli ? std::function<void()>() : std::function<void()>([ben, k] {
                                  if (ben)
                                      ben->adayCikar(k);
                              }),
                              .ipucu = QStringLiteral("Listeden çıkar"),
                              .ic = {7, 5, 7, 5}});
            x->setObjectName(QStringLiteral("adayCikar"));
            x->setEnabled(!kilitli);
            y->addWidget(x);
        }
        l->addWidget(satir);
    }
    satirlar_->setVisible(!adaylar_.isEmpty());
}

// Switching keeps what the other mode holds: the listed files and the typed link are still there
// on the way back, and kirli() goes on counting them.
void DijitalDosyaEklePenceresi::modSec(int mod) {
    if (mesgul() || (mod != 0 && mod != 1))
        return;
    mod_ = mod;
    ciz();
}

void DijitalDosyaEklePenceresi::cariSec(qint64 id) {
    if (mesgul())
        return;
    // A negative id becomes 0, so "no customer" has a single value; yukle() and linkEkle() both
    // test for an id below 1.
    cariId_ = std::max<qint64>(0, id);
    ciz();
}

void DijitalDosyaEklePenceresi::kategoriSec(const QString &kod) {
    if (mesgul())
        return;
    kategori_ = kod;
    // From now on ekle() no longer suggests a category, even if the user picked the empty entry.
    elleSecildi_ = true;
    ciz();
}

// The pointer goes into adaylar_ and is good only until the list changes. Code that waits must
// keep the key and look the row up again afterwards; null means that the row was removed.
DjDosyaAdayi *DijitalDosyaEklePenceresi::aday(quint64 anahtar) {
    for (DjDosyaAdayi &a : adaylar_)
        if (a.anahtar == anahtar)
            return &a;
    return nullptr;
}

void DijitalDosyaEklePenceresi::adayCikar(quint64 anahtar) {
    if (mesgul())
        return;
    const DjDosyaAdayi *a = aday(anahtar);
    // A stored row stays in the list: taking it off here would not remove the file from the
    // server.
    if (!a || a->durum == u"tamam")
        return;
    adaylar_.removeIf([anahtar](const DjDosyaAdayi &x) { return x.anahtar == anahtar; });
    // A row has a flow only once it was sent, and loses it again after a definite failure, so
    // finding none is normal. take() also clears the entry, so akisAl() cannot hand out the flow
    // that is being deleted.
    if (Akis *f = akislar_.take(anahtar)) {
        // Taken off the list: an open upload of it is the user's to find in the archive.
        f->birak();
        f->deleteLater();
    }
    ciz();
}

void DijitalDosyaEklePenceresi::ekle(const QList<DjSecilenDosya> &dosyalar) {
    if (mesgul())
        return;
    // Refused files come back as messages. With five refusals the notice counts 5 and gives the
    // first three reasons, which keeps it short after a large drop.
    const QStringList mesajlar = djAdaylariEkle(adaylar_, dosyalar, sonrakiAnahtar_);
    // Only rows without an id get one. An older row must keep its own, because sending an
    // unanswered upload again under the same id is what lets the server recognise it.
    for (DjDosyaAdayi &a : adaylar_)
        if (a.kimlik.isEmpty())
            a.kimlik = modulIslemIdUret();
    if (!elleSecildi_ && !adaylar_.isEmpty()) {
        // The suggestion follows the first file in the list, not the newest, and is taken only if
        // the upload categories contain it. For an unknown one kategori_ stays as it was.
        const QString oneri = djOnerilenKategori(adaylar_.first().uzanti());
        if (!djEtiket(yuklemeKategorileri_, oneri).isEmpty() ||
            std::any_of(yuklemeKategorileri_.cbegin(), yuklemeKategorileri_.cend(),
                        [&](const auto &k) { return k.first == oneri; }))
            kategori_ = oneri;
    }
    ciz();
    if (!mesajlar.isEmpty())
        dpxBildirim(window(), QString::number(mesajlar.size()) + QStringLiteral(" dosya eklenmedi"),
                    {.alt = QStringList(mesajlar.mid(0, 3)).join(QStringLiteral(" · ")), .hata = true});
}

void DijitalDosyaEklePenceresi::sec() {
    if (mesgul() || !dosyaSecici_)
        return;
    // The dialog runs an event loop of its own, so the editor's state can change while it is open.
    // ekle() therefore checks the busy state again.
    const QStringList l = dosyaSecici_(this);
    QList<DjSecilenDosya> d;
    for (const QString &y : l)
        d.append({y});
    if (!d.isEmpty())
        ekle(d);
}

// Returning true keeps a handled event from reaching the frame. Other events of the frame, and
// those of other objects, take the normal way.
bool DijitalDosyaEklePenceresi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne != birakma_)
        return QWidget::eventFilter(nesne, olay);
    switch (olay->type()) {
    case QEvent::MouseButtonRelease:
        if (!mesgul() && static_cast<QMouseEvent *>(olay)->button() == Qt::LeftButton)
            sec();
        return true;
    case QEvent::DragEnter: {
        auto *e = static_cast<QDragEnterEvent *>(olay);
        // This test looks only for URLs, and a link dragged from a browser has those too. The
        // files are sorted out at the drop, where URLs that are not local are left out; if nothing
        // remains, the drop just clears the highlight.
        if (mesgul() || !e->mimeData()->hasUrls()) {
            e->ignore();
            return true;
        }
        e->acceptProposedAction();
        surukleniyor_ = true;
        ciz();
        return true;
    }
    case QEvent::DragLeave:
        surukleniyor_ = false;
        ciz();
        return true;
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(olay);
        surukleniyor_ = false;
        QList<DjSecilenDosya> d;
        for (const QUrl &u : e->mimeData()->urls())
            if (u.isLocalFile())
                d.append({u.toLocalFile()});
        e->acceptProposedAction();
        // ekle() redraws by itself. Without a call to it the highlight has to be taken off here.
        if (!mesgul() && !d.isEmpty())
            ekle(d);
        else
            ciz();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(nesne, olay);
}

QCoro::Task<> DijitalDosyaEklePenceresi::hata(QString baslik, QString metin) {
    return djHataGoster(this, hataGoster_, std::move(baslik), std::move(metin));
}

QCoro::Task<bool> DijitalDosyaEklePenceresi::sor(QString baslik, QStringList maddeler) {
    if (soru_) {
        // The function is copied into the coroutine frame, so it stays alive while the answer is
        // awaited, even if the window and its member are destroyed in the meantime.
        Soru s = soru_;
        co_return co_await s(std::move(baslik), std::move(maddeler));
    }
    DpxOnayAyari ayar{
        .metin = QStringLiteral("Bu dosyaların önceki yüklemesinin yanıtı alınamadı; sunucuya ulaşmış "
                                "olabilirler. Aynı işlem numarasıyla gönderilir: sunucu ilk yüklemeyi "
                                "tanırsa ikinci kopya oluşmaz."),
        .maddeler = std::move(maddeler)};
    const QString dugme = QStringLiteral("Yeniden gönder");
    co_return co_await dpxOnay(this, std::move(baslik), dugme, std::move(ayar));
}

// The flow is made at the row's first sending and found again for a repeat. Its pending record is
// named after the row's kimlik at that moment, so a row that gets a new id also needs a new flow.
Akis *DijitalDosyaEklePenceresi::akisAl(const DjDosyaAdayi &a) {
    if (Akis *f = akislar_.value(a.anahtar))
        return f;
    auto *f = new Akis({}, {}, dijitalAkisAyari(), akisSahibi_.nesne());
    f->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), QStringLiteral("dosya:") + a.kimlik);
    akislar_.insert(a.anahtar, f);
    return f;
}

QCoro::Task<> DijitalDosyaEklePenceresi::yukle() {
    if (mesgul())
        co_return;
    const QPointer<DijitalDosyaEklePenceresi> ben(this);
    // The checks come before the save starts, so the editor is not yet busy while these messages
    // are open.
    if (cariId_ < 1) {
        const QString b = QStringLiteral("Müşteri seçilmedi");
        const QString m = QStringLiteral("Dosyanın bağlanacağı müşteriyi seçin.");
        co_await hata(b, m);
        co_return;
    }
    const bool kategoriVar = std::any_of(yuklemeKategorileri_.cbegin(), yuklemeKategorileri_.cend(),
                                         [this](const auto &k) { return k.first == kategori_; });
    // An empty code, or one that the category list does not contain, is sent as "diger".
    const QString kategori = kategoriVar && !kategori_.isEmpty() ? kategori_ : QStringLiteral("diger");
    QList<quint64> calisma;
    QStringList belirsizler;
    // Stored rows are left out, so a second press sends only the remainder: if one of three files
    // failed, the next run has one row.
    for (const DjDosyaAdayi &a : adaylar_)
        if (a.durum != u"tamam") {
            calisma << a.anahtar;
            if (a.belirsiz)
                belirsizler << gorunenAd(a.ad);
        }
    if (calisma.isEmpty()) {
        const QString b = QStringLiteral("Dosya seçilmedi");
        const QString m = QStringLiteral("Yüklenecek en az bir dosya ekleyin.");
        co_await hata(b, m);
        co_return;
    }
    if (!belirsizler.isEmpty()) {
        // An upload whose answer was lost may be stored already: it goes again only when the
        // user says so, under the same id.
        const QString b = QStringLiteral("Yükleme yeniden gönderilsin mi?");
        const bool evet = co_await sor(b, belirsizler);
        if (!ben)
            co_return;
        // A refusal takes out the unanswered rows alone; new and failed files still go. The run
        // ends here only when nothing else was waiting.
        if (!evet)
            calisma.removeIf([this](quint64 k) {
                const DjDosyaAdayi *a = aday(k);
                return a && a->belirsiz;
            });
        if (calisma.isEmpty())
            co_return;
    }
    // The run is the save: the editor busy from the first file to the last.
    Yukleme::Yazma yazma = [this, calisma, kategori] {
        return yuklemeleriGonder(calisma, kategori);
    };
    QCoro::Task<Yukleme::Sonuc> kayit = Yukleme::kaydet(durum(), std::move(yazma));
    const Yukleme::Sonuc s = co_await std::move(kayit);
    // A run that stored nothing returns 0, which is still a result and goes on to the report
    // below. The empty result stands for an editor that was closed during the run.
    if (!ben || s.gonderilmedi || !s.sonuc)
        co_return;
    const int yuklenen = *s.sonuc;
    // Counts the whole list and not just this run, so rows held back by the user or never reached
    // are included. With two files stored and one declined, the message says 2 uploaded and 1 not,
    // and the window stays open.
    const qsizetype kalan = std::count_if(adaylar_.cbegin(), adaylar_.cend(),
                                          [](const DjDosyaAdayi &a) { return a.durum != u"tamam"; });
    if (kalan > 0) {
        const QString b =
            yuklenen > 0 ? QStringLiteral("Bazı dosyalar yüklenemedi") : QStringLiteral("Dosya yüklenemedi");
        const QString m =
            QStringLiteral("%1 dosya yüklendi, %2 dosya yüklenemedi. Hata nedeni dosyanın altında yazıyor.")
                .arg(yuklenen)
                .arg(kalan);
        co_await hata(b, m);
        co_return;
    }
    dpxBildirim(window(), yuklenen == 1 ? QStringLiteral("Dosya yüklendi")
                                        : QString::number(yuklenen) + QStringLiteral(" dosya yüklendi"));
    if (pencere_)
        pencere_->bitir(true);
}

// Sends the rows strictly one after another and returns how many were stored. A failed file does
// not stop the others, except for the refusals tested at the end of the loop.
QCoro::Task<std::optional<int>> DijitalDosyaEklePenceresi::yuklemeleriGonder(QList<quint64> calisma,
                                                                             QString kategori) {
    const QPointer<DijitalDosyaEklePenceresi> ben(this);
    int yuklenen = 0;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    for (const quint64 k : calisma) {
        if (!ben)
            co_return std::nullopt;
        DjDosyaAdayi *a = aday(k);
        if (!a)
            continue;
        a->durum = QStringLiteral("yukleniyor");
        a->hata.clear();
        // The flag is read before it is cleared, because it decides between repeating and sending
        // anew. It is set again if this answer is lost as well.
        const bool tekrar = a->belirsiz;
        a->belirsiz = false;
        adaylariCiz();
        Akis *f = akisAl(*a);
        const QString yol = a->yol;
        const QString cari = QString::number(cariId_);
        // The customer, category and path are given twice: in this body for the flow, and in the
        // sending below for dosyaYukle(). A change to one must be made in the other, or the flow
        // describes a different upload from the one that is made.
        const Json govde{{"cari_id", cari.toStdString()},
                         {"dosya_kategorisi", kategori.toStdString()},
                         {"dosya", QFileInfo(yol).absoluteFilePath().toStdString()}};
        std::optional<DjKayit> r;
        std::optional<DjHata> h;
        try {
            if (tekrar && f->asama() == YazmaAsamasi::belirsiz) {
                // The same file as it went the first time (client and category included).
                r = co_await f->tekrarDene();
            } else {
                // The values are captured by copy, so the sending depends neither on the row nor
                // on the window still being there.
                Akis::Gonderim g = istemci.gonderim<DjKayit>([yol, cari, kategori](const DijitalIstemci &c,
                                                                                   QString id) {
                    QList<std::pair<QString, QString>> alanlar{
                        {QStringLiteral("cari_id"), cari}, {QStringLiteral("dosya_kategorisi"), kategori}};
                    return c.dosyaYukle(std::move(alanlar), yol, std::move(id));
                });
                const QString kimlik = a->kimlik;
                r = co_await f->yazKimlikle(govde, kimlik, std::move(g));
            }
        } catch (const std::exception &e) {
            h = DjHata::den(e);
        }
        if (!ben)
            co_return std::nullopt;
        // The pointer from before the wait may no longer be valid, so the row is looked up again
        // by its key.
        a = aday(k);
        if (!a)
            continue;
        if (r) {
            ++yuklenen;
            a->durum = QStringLiteral("tamam");
            adaylariCiz();
            continue;
        }
        if (!h && f->hata())
            h = *f->hata();
        a->durum = QStringLiteral("hata");
        // Flow and id are both kept here: the next run finds the flow in this phase and repeats
        // the upload under the same id.
        if (f->asama() == YazmaAsamasi::belirsiz) {
            a->belirsiz = true;
            a->hata = kBelirsizSatir;
        } else {
            a->hata = h ? h->message() : QStringLiteral("Yüklenemedi.");
            // A failed upload that proved nothing was written gets a new id next time.
            a->kimlik = modulIslemIdUret();
            // The old flow is tied to the id just replaced. Without it in the map, akisAl() makes
            // a new one for the next attempt.
            if (Akis *eski = akislar_.take(k)) {
                eski->sifirla();
                eski->deleteLater();
            }
        }
        adaylariCiz();
        // A refused session or right would meet the remaining files too, so they are not tried and
        // keep their state. If the second of four files gets a 403, the run returns 1 and yukle()
        // reports 3 as not uploaded.
        if (h && h->kod() && (*h->kod() == 401 || *h->kod() == 403))
            break;
    }
    if (!ben)
        co_return std::nullopt;
    co_return yuklenen;
}

QCoro::Task<> DijitalDosyaEklePenceresi::linkEkle() {
    if (mesgul())
        co_return;
    const QPointer<DijitalDosyaEklePenceresi> ben(this);
    if (cariId_ < 1) {
        const QString b = QStringLiteral("Müşteri seçilmedi");
        const QString m = QStringLiteral("Bağlantının ekleneceği müşteriyi seçin.");
        co_await hata(b, m);
        co_return;
    }
    const QString adres = linkAdresi_->metin().trimmed();
    // A bad address is shown in the form and not in a dialog, and nothing is sent. The message
    // goes away as soon as the address is edited.
    if (const std::optional<QString> e = djLinkHatasi(adres)) {
        linkHatasi_ = *e;
        ciz();
        co_return;
    }
    linkHatasi_.clear();
    const QString ad = linkAdi_->metin();
    const qint64 cari = cariId_;
    const Json govde{
        {"cari_id", cari}, {"dosya_adi", ad.trimmed().toStdString()}, {"url", adres.toStdString()}};
    // The question is asked only when the very same link is sent again after a lost answer. Name
    // and address are compared trimmed, so an added space does not make it a different link; a
    // changed one goes to the flow without a question.
    if (linkAkisi_->asama() == YazmaAsamasi::belirsiz && linkAkisi_->govde() &&
        *linkAkisi_->govde() == govde) {
        const QString b = QStringLiteral("Bağlantı yeniden gönderilsin mi?");
        const QStringList maddeler{adres};
        const bool evet = co_await sor(b, maddeler);
        if (!ben || !evet)
            co_return;
    }
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::Gonderim g = istemci.gonderim<DjKayit>([cari, ad, adres](const DijitalIstemci &c, QString id) {
        return c.linkEkle(cari, ad, adres, std::move(id));
    });
    Akis *akis = linkAkisi_;
    // Captures the flow itself and not this, since the flow can outlive the editor.
    LinkKaydi::Yazma yazma = [akis, govde, g] {
        return akis->yaz(govde, g);
    };
    // No band here: an open outcome is told in the dialog, and "Ekle" sends it again.
    LinkKaydi::Ayar ayar{.akis = linkAkisi_, .hemenOku = false, .reddet = kendiGosterir};
    QCoro::Task<LinkKaydi::Sonuc> kayit = LinkKaydi::kaydet(durum(), std::move(yazma), std::move(ayar));
    const LinkKaydi::Sonuc s = co_await std::move(kayit);
    if (!ben || s.gonderilmedi)
        co_return;
    if (s.sonuc || linkAkisi_->asama() == YazmaAsamasi::basarili) {
        dpxBildirim(window(), QStringLiteral("Bağlantı eklendi"),
                    {.alt = ad.trimmed().isEmpty() ? adres : ad.trimmed()});
        if (pencere_)
            pencere_->bitir(true);
        co_return;
    }
    // Nothing sent because an earlier link is still open: the flow's own words on it.
    QString hataMetni = s.durumHatasi;
    // The save's own message comes first, the flow's error second. For an unanswered link a line
    // is added saying that "Ekle" repeats it under the same number.
    if (hataMetni.isEmpty() && linkAkisi_->hata())
        hataMetni =
            linkAkisi_->asama() == YazmaAsamasi::belirsiz
                ? linkAkisi_->hata()->message() +
                      QStringLiteral("\n\"Ekle\" aynı bağlantıyı aynı işlem numarasıyla yeniden gönderir; "
                                     "sunucu ilkini aldıysa ikinci kayıt oluşmaz.")
                : djHataMetni(*linkAkisi_->hata());
    // Only a definite failure is reset, and only after its text was taken above. An unanswered
    // link must keep its phase and body, or the next press could not recognise it as a repeat.
    if (linkAkisi_->asama() == YazmaAsamasi::hata)
        linkAkisi_->sifirla();
    const QString baslik = QStringLiteral("Bağlantı eklenemedi");
    co_await hata(baslik, hataMetni);
}

// Takes over sahip, which must not be null, and deletes it at the end. Flows that are still
// sending or asking the server are not given up one by one. The owner is checked after each wait,
// because deleting it a second time would crash.
QCoro::Task<> djDosyaAkislariniBirak(QObject *sahip) {
    const QPointer<QObject> p(sahip);
    const QList<Akis *> akislar = sahip->findChildren<Akis *>(Qt::FindDirectChildrenOnly);
    for (Akis *f : akislar) {
        const QPointer<Akis> a(f);
        if (a && a->asama() != YazmaAsamasi::gonderiliyor && !a->sorguluyor())
            co_await a->birak();
        if (!p)
            co_return;
    }
    delete sahip;
}

// The result is true only after bitir(true), which the editor calls when every listed file is
// stored or the link is saved. A partly stored run does not call it, so false does not mean that
// nothing reached the server.
QCoro::Task<bool> dijitalDosyaEkle(QWidget *baglam, Kapsayici &oturum, QList<DjDosyaCarisi> cariler,
                                   DjSozluk kategoriler, qint64 cariId, DjDosyaEkleAyari ayar) {
    auto *govde = new DijitalDosyaEklePenceresi(oturum, std::move(cariler), std::move(kategoriler), cariId);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Dosya / Link Ekle"),
                                          .govde = govde,
                                          .enFazlaGenislik = 600,
                                          .birincilEtiket = QStringLiteral("Yükle"),
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    govde->pencereAyarla(pencere);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g = QPointer(govde)] {
        if (!g)
            return;
        // The returned tasks are not kept: a QCoro task starts when it is called and runs on
        // without being awaited. The mode is read at the press, so one handler serves both saves.
        if (g->mod() == 1)
            g->linkEkle();
        else
            g->yukle();
    });
    // The flows outlive the box: once it is closed their pending records go, whatever reached
    // the server the archive shows when it reads its list again.
    QObject *akislar = govde->akislariDevret();
    // The caller gets the editor before the window is opened, already attached to it and with its
    // flows handed over.
    if (ayar.acildi)
        ayar.acildi(govde);
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    co_await djDosyaAkislariniBirak(akislar);
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
