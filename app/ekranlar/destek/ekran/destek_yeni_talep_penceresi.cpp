/*
 * Shows the form for a new support ticket, sends it once and closes on the ticket that results.
 * destekYeniTalepAc() puts the form into a dialog and wires its signals; the dialog's button or
 * Ctrl+Enter leads to _gonder(), which validates, builds a body and passes it to the write flow
 * akis_. A stored ticket leaves through tamamlandi, which closes the dialog with its id. An
 * unclear answer sets belirsiz_: the form stays open, durumuSor() can look in the ticket list, and
 * a resend asks first. Inputs, errors and notices live in members, and durumuCiz() brings the
 * widgets in line with them after each change. A create left open in an earlier session is
 * restored at construction and looked up at once.
 */
#include "app/ekranlar/destek/ekran/destek_yeni_talep_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/destek/ekran/destek_dosya_secici.h"
#include "app/ekranlar/destek/ekran/destek_ek_cipleri.h"
#include "app/ekranlar/destek/ekran/destek_ek_gorunumu.h"
#include "app/ekranlar/destek/ekran/destek_parcalari.h"
#include "app/ekranlar/destek/veri/destek_hata.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/destek/veri/destek_saglayicilar.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_gorunur_tut.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <qcoro/qcorofuture.h>

namespace tarvix {

namespace {

using TalepKaydi = FormKaydi<qint64, DestekHata>;

namespace P = Tema::Palet;

const QString kBelirsiz = QStringLiteral(
    "Sunucudan net yanıt alınamadı; talebiniz oluşturulmuş olabilir. Tekrar göndermeden önce Destek "
    "Merkezi listesini kontrol edin (liste yenilendi).");
// Picked files are held to the limit as they are added, but the screen picture can be ticked
// later; _dogrula() then shows this text.
const QString kFazlaDosya =
    QStringLiteral("En fazla 5 dosya eklenebilir (ekran görüntüsü dahil). Birini kaldırın.");

// The create of one ticket under the flow's id.
QCoro::Task<qint64> talepAc(DestekRepository *repo, DestekRepository::YeniTalep talep, QString id) {
    // A free coroutine with its arguments by value keeps them in its own frame, so the send does
    // not depend on the window or on the lambda that started it.
    const qint64 yeni = co_await repo->create(std::move(talep), std::move(id));
    co_return yeni;
}

// A ticket of ours with the subject, opened since esik: the read-back of an open create.
QCoro::Task<std::optional<qint64>> talepBul(DestekRepository *repo, QString aranan, QDateTime esik) {
    // The search uses a shortened subject and can bring other tickets along, so the full subject
    // is compared below: a search for "Kargo" may list "Kargo etiketi", which is passed over.
    DestekRepository::ListeSuzgeci suzgec{.q = destekAramaKirp(aranan)};
    const DestekListe liste = co_await repo->fetchList(std::move(suzgec));
    for (const DestekTalep &t : liste.items) {
        if (t.konu.trimmed() != aranan)
            continue;
        // A ticket whose date cannot be read is accepted on its subject alone; one stamped exactly
        // at esik counts too.
        const std::optional<QDateTime> an = destekTarihOku(t.createdAt);
        if (!an || *an >= esik)
            co_return t.id;
    }
    co_return std::nullopt;
}

QString renk(QRgb r) {
    return Tema::stilRengi(r);
}

QLabel *yazi(const QString &t, int boyut, int kalinlik, QRgb r) {
    auto *l = new QLabel(t);
    // Plain text keeps characters such as < in a message from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(
        QStringLiteral("font-size: %1px; font-weight: %2; color: %3;").arg(boyut).arg(kalinlik).arg(renk(r)));
    return l;
}

// A caption above its input.
QLabel *baslik(const QString &t) {
    return yazi(t, 12, 600, P::gri700);
}

// A frame that runs its action on a click anywhere in it while it is enabled.
class Tiklanir : public QFrame {
public:
    // An empty action is allowed; the release handler tests it before calling.
    explicit Tiklanir(std::function<void()> eylem) : eylem_(std::move(eylem)) {}

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The release must fall inside the frame, so a user can press, drag away and let go
        // without running the action.
        if (isEnabled() && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) &&
            eylem_)
            eylem_();
    }

private:
    std::function<void()> eylem_;
};

// One category to choose: its icon and label, a heavier border and bold text while chosen.
class KategoriCipi : public Tiklanir {
public:
    KategoriCipi(const DestekSecenek &s, std::function<void()> eylem) : Tiklanir(std::move(eylem)) {
        // The name, such as "destek-kategori-teknik", is also the selector in seciliAyarla(), so
        // the category value has to fit a style sheet id.
        setObjectName(QStringLiteral("destek-kategori-") + s.deger);
        setCursor(Qt::PointingHandCursor);
        auto *d = dpxYatayDuzen(this, 6, {10, 6, 12, 6});
        d->addWidget(new IkonEtiketi(destekKategoriFaIkonu(s.deger), 12, QColor::fromRgb(P::mavi600)));
        etiket_ = new QLabel(s.etiket);
        etiket_->setTextFormat(Qt::PlainText);
        d->addWidget(etiket_);
    }
    void seciliAyarla(bool secili) {
        // The first arg() fills %1 and %2 together, the next ones %3 and %4. A chosen chip thus
        // gets "border: 2px solid" with the blue, the others 1px with the grey.
        setStyleSheet(QStringLiteral("#%1 { background: %2; border: %3px solid %4; border-radius: 14px; }")
                          .arg(objectName(), renk(secili ? P::mavi50 : P::beyaz))
                          .arg(secili ? 2 : 1)
                          .arg(renk(secili ? P::mavi600 : P::gri200)));
        QFont f = etiket_->font();
        f.setBold(secili);
        etiket_->setFont(f);
    }

private:
    QLabel *etiket_;
};

// What the flow keeps of a create: the texts, the choices and each file by name and content hash
// (the bytes stay in the window; the screen picture is never written down).
Json talepGovdesi(const DestekRepository::YeniTalep &t, const QList<DestekEkAdayi> &ekler) {
    // Each file also records whether it is the screen picture, so the same bytes added as an
    // ordinary file give a different body.
    Json dosyalar = Json::array();
    for (const DestekEkAdayi &e : ekler)
        dosyalar.push_back(
            {{"ad", e.ad.toStdString()},
             {"sha256", QCryptographicHash::hash(e.bayt, QCryptographicHash::Sha256).toHex().toStdString()},
             {"ekran", e.ekranGoruntusu}});
    return Json{{"konu", t.konu.toStdString()},
                {"mesaj", t.mesaj.toStdString()},
                {"kategori", t.kategori.toStdString()},
                {"oncelik", t.oncelik.toStdString()},
                {"ekler", dosyalar}};
}

QString metinAl(const Json &j, const char *anahtar) {
    // The body may come from disk, so a missing key or a value that is no string gives an empty
    // text instead of an exception.
    const auto it = j.find(anahtar);
    return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

QCoro::Task<> ekranBekle(QPointer<DestekYeniTalepPenceresi> pencere, QFuture<QByteArray> png,
                         std::function<void(QByteArray)> geldi) {
    // The picture may be ready long after the window was closed. geldi holds a bare pointer to the
    // window, so it must not be called once pencere is null.
    QByteArray bayt = co_await png;
    if (pencere)
        geldi(std::move(bayt));
}

} // namespace

DestekYeniTalepPenceresi::DestekYeniTalepPenceresi(Kapsayici &oturum, DestekSozluk sozluk, QWidget *ust)
    : QWidget(ust), oturum_(oturum), sozluk_(std::move(sozluk)), acilis_(QDateTime::currentDateTime()),
      durum_(DpxFormDurumu::govdeIcin(this)) {
    setObjectName(QStringLiteral("destekYeniTalep"));
    // The save's busy state locks the input while the ticket goes.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this] {
        ekleriCiz();
        durumuCiz();
    });
    setAcceptDrops(true);
    // Without "teknik" in the list the preset category would match no chip, so the first entry is
    // taken: a list of "fatura" and "kargo" starts on "fatura". An empty list changes nothing.
    if (!sozluk_.kategoriler.isEmpty() &&
        std::none_of(sozluk_.kategoriler.begin(), sozluk_.kategoriler.end(),
                     [](const DestekSecenek &s) { return s.deger == u"teknik"; }))
        kategori_ = sozluk_.kategoriler.first().deger;

    auto *d = dpxDikeyDuzen(this, 8);
    d->addWidget(yazi(QStringLiteral("Tarvix ekibi yanıtladığında burada ve e-postanızda görürsünüz."), 12,
                      400, P::gri500));

    d->addWidget(baslik(QStringLiteral("Konu başlığı")));
    konu_ = new QLineEdit;
    konu_->setObjectName(QStringLiteral("destek-yeni-konu"));
    // The line edit enforces its own limit; the larger text field has no such setting and is cut
    // by hand further down.
    konu_->setMaxLength(kKonuSiniri);
    konu_->setPlaceholderText(QStringLiteral("Örn: Trendyol siparişleri panele düşmüyor"));
    // textEdited comes from the user's typing alone, not from setText(), so restoring a subject
    // does not run this.
    connect(konu_, &QLineEdit::textEdited, this, [this] {
        konuHatasi_.reset();
        durumuCiz();
    });
    d->addWidget(konu_);
    konuHataEtiketi_ = yazi(QString(), 12, 500, P::kirmizi600);
    d->addWidget(konuHataEtiketi_);

    d->addWidget(baslik(QStringLiteral("Kategori")));
    auto *cipAlani = new QWidget;
    auto *cd = new SarmaliDuzen(6, 6);
    cipAlani->setLayout(cd);
    // cipler_ is filled in the order of sozluk_.kategoriler; kategoriSec() relies on equal
    // positions in both lists. The value is captured as a copy, since s ends with the loop step.
    for (const DestekSecenek &s : std::as_const(sozluk_.kategoriler)) {
        auto *c = new KategoriCipi(s, [this, v = s.deger] { kategoriSec(v); });
        cipler_.append(c);
        cd->addWidget(c);
    }
    d->addWidget(cipAlani);

    d->addWidget(baslik(QStringLiteral("Öncelik")));
    oncelik_ = new QComboBox;
    oncelik_->setObjectName(QStringLiteral("destek-yeni-oncelik"));
    // The width follows a fixed minimum of 16 characters and not the longest label in the list.
    oncelik_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    oncelik_->setMinimumContentsLength(16);
    // Stays -1 when no entry is "normal", and -1 is the index a combo box takes for "nothing
    // chosen".
    int normal = -1;
    for (const DestekSecenek &s : std::as_const(sozluk_.oncelikler)) {
        if (s.deger == u"normal")
            normal = int(oncelik_->count());
        oncelik_->addItem(s.etiket, s.deger);
    }
    // A list without "normal" shows no choice, and "normal" goes unless the user picks one.
    oncelik_->setCurrentIndex(normal);
    d->addWidget(oncelik_, 0, Qt::AlignLeft);
    d->addWidget(
        yazi(QStringLiteral("İşinizi tamamen durduran bir sorun için Kritik seçin; ekibimiz öncelikli "
                            "olarak dönüş yapar."),
             11, 400, P::gri500));

    d->addWidget(baslik(QStringLiteral("Sorununuzu anlatın")));
    metin_ = new QPlainTextEdit;
    metin_->setObjectName(QStringLiteral("destek-yeni-metin"));
    metin_->setTabChangesFocus(true);
    metin_->setPlaceholderText(QStringLiteral(
        "Neyi yapmaya çalıştığınızı, ne olmasını beklediğinizi ve bunun yerine ne olduğunu yazın. Varsa hata "
        "mesajını ve ilgili sipariş/ürün numarasını eklemeniz çok yardımcı olur."));
    const int satir = metin_->fontMetrics().lineSpacing();
    // The field can grow from 6 to 12 lines plus 14 pixels: with a line spacing of 16 that is 110
    // to 206 pixels.
    metin_->setMinimumHeight(satir * 6 + 14);
    metin_->setMaximumHeight(satir * 12 + 14);
    connect(metin_, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = metin_->toPlainText();
        // Too long a text is cut to its first kMetinSiniri places. The blocker keeps the
        // replacement from calling this handler again, and the cursor returns to the end because
        // setPlainText moves it to the start.
        if (destekUzunluk(t) > kMetinSiniri) {
            const QSignalBlocker b(metin_);
            metin_->setPlainText(destekIlkKodNoktalari(t, kMetinSiniri));
            metin_->moveCursor(QTextCursor::End);
        }
        // The error goes with the first change and comes back, if still due, at the next
        // _dogrula(); testing it first spares a full redraw on each key.
        if (metinHatasi_) {
            metinHatasi_.reset();
            durumuCiz();
        }
    });
    d->addWidget(metin_);
    metinHataEtiketi_ = yazi(QString(), 12, 500, P::kirmizi600);
    d->addWidget(metinHataEtiketi_);
    d->addWidget(
        yazi(QStringLiteral("En az birkaç cümle yazın — ne kadar ayrıntı verirseniz o kadar hızlı çözülür."),
             11, 400, P::gri500));

    auto *dosyaBaslik = new QLabel(QStringLiteral("Dosya ekleyin <span style=\"color:%1; font-weight:400\">"
                                                  "(isteğe bağlı)</span>")
                                       .arg(renk(P::gri400)));
    // Rich text is fine for this label because its content is fixed here; the labels made by
    // yazi() show plain text.
    dosyaBaslik->setTextFormat(Qt::RichText);
    dosyaBaslik->setStyleSheet(
        QStringLiteral("font-size: 12px; font-weight: 600; color: %1;").arg(renk(P::gri700)));
    d->addWidget(dosyaBaslik);
    d->addWidget(_dosyaAlani());

    ekAlani_ = new QWidget;
    ekDuzeni_ = new SarmaliDuzen(6, 6);
    ekAlani_->setLayout(ekDuzeni_);
    d->addWidget(ekAlani_);
    retKutusu_ = new QFrame;
    retKutusu_->setObjectName(QStringLiteral("destekRet"));
    retKutusu_->setStyleSheet(
        QStringLiteral("#destekRet { background: %1; border: 1px solid %2; border-radius: 9px; }")
            .arg(renk(P::kirmizi50), renk(P::kirmizi200)));
    auto *rd = dpxYatayDuzen(retKutusu_, -1, {10, 8, 6, 8});
    retMetni_ = yazi(QString(), 12, 400, P::kirmizi700);
    rd->addWidget(retMetni_, 1);
    // Hides the refusals by emptying their list; the files already attached are not touched.
    rd->addWidget(new DpxDugme({.simge = Ikon{0xf00d},
                                .eylem =
                                    [this] {
                                        retler_.clear();
                                        ekleriCiz();
                                    },
                                .ipucu = QStringLiteral("Gizle"),
                                .ic = QMargins(5, 3, 5, 3)}),
                  0, Qt::AlignTop);
    d->addWidget(retKutusu_);

    d->addWidget(ekranSatiri());

    // Both strips carry the same notice, and durumuCiz() shows one of them at most: the error form
    // or, while belirsiz_ is set, the warning form.
    hataSeridi_ = new DestekSerit(QString(), true);
    uyariSeridi_ = new DestekSerit(QString(), false);
    d->addWidget(hataSeridi_);
    d->addWidget(uyariSeridi_);
    auto *alt = new QHBoxLayout;
    alt->addWidget(yazi(QStringLiteral("Ctrl+Enter ile gönder"), 11, 400, P::gri400), 1);
    auto *sorgula = new DpxDugme({.etiket = QStringLiteral("Durumu sorgula"), .eylem = [this] {
                                      durumuSor();
                                  }});
    sorgula->setObjectName(QStringLiteral("destek-yeni-sorgula"));
    // Under the notice at the window's foot: both come into view when the send ends open.
    dpxGosterilinceGoruneKaydir(sorgula);
    sorgula_ = sorgula;
    alt->addWidget(sorgula_);
    d->addLayout(alt);

    // The create on the shared flow: its pending record on disk before it goes, its id kept for
    // the same input, never sent again by itself. The read-back looks for a ticket of ours with the
    // subject opened since the window was.
    auto geriOku = [this](QString) {
        // Subject and threshold are worked out before talepBul() starts and are handed over as
        // values, so its wait does not reach back into the window. The subject is that of the open
        // create, not what the field holds by now.
        const Json govde = akis_ && akis_->govde() ? *akis_->govde() : Json::object();
        // A create of an earlier run is looked for since it was stored.
        const QDateTime esik = oncekiZaman_.isValid() ? oncekiZaman_ : acilis_;
        // For a window opened at 14:00 tickets from 13:58 on count; for a create stored at 09:30
        // in an earlier run, those from 09:28 on.
        return talepBul(&destekRepositoryProvider(oturum_), metinAl(govde, "konu"), esik.addSecs(-120));
    };
    YazmaAkisiAyari ayar;
    ayar.olusturur = true;
    akis_ = std::make_unique<YazmaAkisi<qint64, DestekHata>>(YazmaAkisiTemeli::Kalicilik{},
                                                             std::move(geriOku), ayar);
    // Runs after the widgets and the flow exist, as it fills the first and reads the second, and
    // before kategoriSec() below, which then marks the restored category.
    kurulumuGeriYukle();

    // The picture of the screen left for the support centre, as it stood when the window opened.
    if (const auto &k = oturum_.al<DestekOncekiEkran>().deger()) {
        // The record is kept beyond the picture itself: its label and time make the description
        // and the file name.
        kayit_ = *k;
        // The window does not wait for the picture. Until it arrives the hint stands in its place,
        // and ekranGeldi() brings up the row.
        ekranBekle(QPointer<DestekYeniTalepPenceresi>(this), k->png,
                   [this](QByteArray b) { ekranGeldi(std::move(b)); });
    }
    kategoriSec(kategori_);
    ekleriCiz();
    durumuCiz();
    konu_->setFocus();
}

DestekYeniTalepPenceresi::~DestekYeniTalepPenceresi() = default;

// A create left open at the last visit: its texts and choices come back (the files and the picture
// are not kept on disk, so they are asked for again) and the next send asks first.
void DestekYeniTalepPenceresi::kurulumuGeriYukle() {
    auto dosya = oturumunBekleyenYazmalari(oturum_, QStringLiteral("destek"));
    // Without a store nothing can be restored, and the flow goes on without a pending file.
    if (!dosya)
        return;
    // The key is fixed, as a ticket not yet created has no number to tell it apart.
    akis_->bekleyenDosyasiAyarla(dosya, QStringLiteral("talep:yeni"));
    // The stored time has to be in oncekiZaman_ before durumuSor() runs at the end; with the
    // opening time of this window the search would miss a ticket created in the earlier run.
    if (const std::optional<BekleyenYazma> k = dosya->al(QStringLiteral("talep:yeni")))
        oncekiZaman_ = k->zaman;
    // The send is rebuilt from the stored texts and choices and carries no files, because the body
    // has no bytes of them.
    const bool geri = akis_->bekleyeniGeriYukle([this](const Json &govde) {
        DestekRepository::YeniTalep t{.konu = metinAl(govde, "konu"),
                                      .mesaj = metinAl(govde, "mesaj"),
                                      .kategori = metinAl(govde, "kategori"),
                                      .oncelik = metinAl(govde, "oncelik")};
        return YazmaAkisi<qint64, DestekHata>::Gonderim(
            [repo = &destekRepositoryProvider(oturum_), t](QString id) {
                return talepAc(repo, t, std::move(id));
            });
    });
    if (!geri || !akis_->govde())
        return;
    const Json &g = *akis_->govde();
    konu_->setText(metinAl(g, "konu"));
    metin_->setPlainText(metinAl(g, "mesaj"));
    kategori_ = metinAl(g, "kategori");
    // A priority no longer in the list gives -1, which shows no choice; _gonder() then sends
    // "normal".
    const int i = oncelik_->findData(metinAl(g, "oncelik"));
    oncelik_->setCurrentIndex(i);
    // Set before the notice, because duyuruAyarla() redraws at once and belirsiz_ decides whether
    // it appears as a warning.
    belirsiz_ = true;
    oncekiOturumdan_ = true;
    const auto ekler = g.find("ekler");
    // The extra sentence about files appears when the stored body listed at least one, the screen
    // picture included.
    duyuruAyarla(YazmaAkisiTemeli::kOncekiOturumdan + QStringLiteral(". ") + kBelirsiz +
                 (ekler != g.end() && ekler->is_array() && !ekler->empty()
                      ? QStringLiteral(" Dosyalar saklanmadı; yeniden gönderirseniz yeniden ekleyin.")
                      : QString()));
    // What became of it may already show in the list: a ticket found is settled without asking.
    durumuSor();
}

QWidget *DestekYeniTalepPenceresi::_dosyaAlani() {
    // The whole area acts as the button for the file picker; durumuCiz() disables it while sending
    // and when the list is full.
    auto *alan = new Tiklanir([this] { _sec(); });
    alan->setObjectName(QStringLiteral("destekDosyaAlani"));
    alan->setStyleSheet(
        QStringLiteral("#destekDosyaAlani { background: %1; border: 1px dashed %2; border-radius: 10px; }")
            .arg(renk(P::gri50), renk(P::gri300)));
    auto *d = dpxDikeyDuzen(alan, 2, {14, 12, 14, 12});
    dosyaYazisi_ = yazi(QString(), 13, 600, P::gri700);
    dosyaYazisi_->setAlignment(Qt::AlignCenter);
    d->addWidget(dosyaYazisi_);
    auto *alt =
        yazi(QStringLiteral("Görsel (PNG, JPG, WEBP, GIF) veya PDF · en fazla 5 dosya · dosya başına 10 MB"),
             11, 400, P::gri500);
    alt->setAlignment(Qt::AlignCenter);
    d->addWidget(alt);
    dosyaAlani_ = alan;
    return alan;
}

// Builds both the hint and the picture row. durumuCiz() shows one of the two, depending on whether
// ekranBayt_ holds a picture.
QWidget *DestekYeniTalepPenceresi::ekranSatiri() {
    auto *kutu = new QWidget;
    auto *d = dpxDikeyDuzen(kutu);
    ipucu_ =
        yazi(QStringLiteral("İpucu: Sorunu yaşadığınız ekrandayken Destek Merkezi'ni açarsanız o ekranın "
                            "görüntüsünü buradan tek tıkla ekleyebilirsiniz."),
             11, 400, P::gri500);
    d->addWidget(ipucu_);
    auto *satir = new QFrame;
    satir->setObjectName(QStringLiteral("destekEkranSatiri"));
    auto *sd = dpxYatayDuzen(satir, 10, {10, 8, 10, 8});
    ekranKutusu_ = new QCheckBox;
    ekranKutusu_->setObjectName(QStringLiteral("destek-yeni-ekran"));
    // The tick alters the row's border and fill, so each toggle redraws the state.
    connect(ekranKutusu_, &QCheckBox::toggled, this, [this] { durumuCiz(); });
    sd->addWidget(ekranKutusu_);
    kucukResim_ = new QLabel;
    kucukResim_->setFixedSize(96, 58);
    kucukResim_->setCursor(Qt::PointingHandCursor);
    kucukResim_->setToolTip(QStringLiteral("Büyüt"));
    // A label has no click signal; eventFilter() catches the release on it and opens the preview.
    kucukResim_->installEventFilter(this);
    sd->addWidget(kucukResim_);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(yazi(QStringLiteral("Ekran görüntüsünü ekle"), 13, 600, P::gri800));
    ekranAciklamasi_ = new QLabel;
    ekranAciklamasi_->setTextFormat(Qt::PlainText);
    ekranAciklamasi_->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(renk(P::gri500)));
    yazilar->addWidget(ekranAciklamasi_);
    sd->addLayout(yazilar, 1);
    ekranSatiri_ = satir;
    d->addWidget(satir);
    return kutu;
}

void DestekYeniTalepPenceresi::ekranGeldi(QByteArray bayt) {
    // No bytes means no picture could be had: the hint stays and the row remains hidden.
    if (bayt.isEmpty())
        return;
    // The full PNG is kept for sending and for the preview; the scaling below affects the
    // thumbnail alone.
    ekranBayt_ = std::move(bayt);
    // Decoded at 240 px and cropped to fill the thumbnail.
    QImage resim = QImage::fromData(ekranBayt_, "PNG");
    // If the bytes cannot be decoded, just the thumbnail stays blank; the description is still
    // filled in.
    if (!resim.isNull()) {
        // A picture of 1920 x 1080 becomes 240 x 135, then 103 x 58 at a pixel ratio of 1:
        // expanding covers the 96 x 58 label and leaves too much on one side, which the copy below
        // trims evenly, here 3 pixels on the left.
        resim = resim.scaledToWidth(240, Qt::SmoothTransformation)
                    .scaled(kucukResim_->size() * kucukResim_->devicePixelRatioF(),
                            Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QSize hedef = kucukResim_->size() * kucukResim_->devicePixelRatioF();
        resim = resim.copy((resim.width() - hedef.width()) / 2, (resim.height() - hedef.height()) / 2,
                           hedef.width(), hedef.height());
        QPixmap px = QPixmap::fromImage(resim);
        // The picture was cut in device pixels; with the ratio set it draws at the label's logical
        // size, sharp on a scaled display.
        px.setDevicePixelRatio(kucukResim_->devicePixelRatioF());
        kucukResim_->setPixmap(px);
    }
    const QString etiket =
        kayit_ && !kayit_->etiket.isEmpty() ? kayit_->etiket : QStringLiteral("Önceki ekran");
    const QString aciklama =
        etiket + QStringLiteral(" · ") +
        destekGoreceli(kayit_ ? kayit_->zaman : QDateTime::currentDateTime(), QDateTime::currentDateTime()) +
        QStringLiteral(" · ") + destekBoyutMetni(ekranBayt_.size());
    // The line is shortened to 420 pixels for the row, and the tooltip holds it in full.
    ekranAciklamasi_->setText(ekranAciklamasi_->fontMetrics().elidedText(aciklama, Qt::ElideRight, 420));
    ekranAciklamasi_->setToolTip(aciklama);
    durumuCiz();
}

QString DestekYeniTalepPenceresi::_ekranAdi() const {
    // The time of the picture is preferred to the present one. The name is part of the body, so a
    // fixed time gives the same body on a resend, while the clock could change it from one minute
    // to the next.
    const QDateTime an = kayit_ && kayit_->zaman.isValid() ? kayit_->zaman : QDateTime::currentDateTime();
    static const QRegularExpression kAyrac(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString slug = (kayit_ ? kayit_->etiket : QString()).toLower();
    // Each run of characters that are neither letters nor digits becomes one dash: "Siparişler /
    // Liste" gives "siparişler-liste". Taken at 09:07, the file name then ends in "-0907.png",
    // after the date in eight digits.
    slug.replace(kAyrac, QStringLiteral("-"));
    // Dashes left at either end are removed, so the joined name has no double dash; a label with
    // no letters or digits leaves the slug out altogether.
    while (slug.startsWith(u'-'))
        slug.remove(0, 1);
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return QStringLiteral("ekran-goruntusu") + (slug.isEmpty() ? QString() : QStringLiteral("-") + slug) +
           QStringLiteral("-%1%2%3-%4%5.png")
               .arg(an.date().year())
               .arg(an.date().month(), 2, 10, QLatin1Char('0'))
               .arg(an.date().day(), 2, 10, QLatin1Char('0'))
               .arg(an.time().hour(), 2, 10, QLatin1Char('0'))
               .arg(an.time().minute(), 2, 10, QLatin1Char('0'));
}

void DestekYeniTalepPenceresi::kategoriSec(const QString &deger) {
    // The chips are also disabled while sending; this keeps the choice from changing by a direct
    // call as well.
    if (gonderiliyor())
        return;
    kategori_ = deger;
    // Relies on cipler_ and the category list having the same order and length, and on cipler_
    // holding nothing but KategoriCipi. A value not in the list leaves all chips unmarked but is
    // still what gets sent.
    for (int i = 0; i < cipler_.size(); ++i)
        static_cast<KategoriCipi *>(cipler_[i])->seciliAyarla(sozluk_.kategoriler[i].deger == kategori_);
}

QString DestekYeniTalepPenceresi::duyuru() const {
    return duyuru_;
}

QString DestekYeniTalepPenceresi::gonderEtiketi() const {
    if (gonderiliyor())
        return QStringLiteral("Gönderiliyor");
    return belirsiz_ ? QStringLiteral("Yeniden gönder") : QStringLiteral("Talebi Gönder");
}

void DestekYeniTalepPenceresi::duyuruAyarla(const QString &metin) {
    // Code that writes duyuru_ directly must call durumuCiz() itself, or the strips keep the old
    // text.
    duyuru_ = metin;
    durumuCiz();
}

QList<DestekEkAdayi> DestekYeniTalepPenceresi::_gidecekEkler() const {
    // This one list feeds the limit check, the body and the send. The picture joins it last, and
    // only when it is ticked and has arrived.
    QList<DestekEkAdayi> liste = ekler_;
    if (ekranKutusu_->isChecked() && !ekranBayt_.isEmpty())
        liste.append(
            {.ad = _ekranAdi(), .bayt = ekranBayt_, .tur = DestekEkTuru::png, .ekranGoruntusu = true});
    return liste;
}

bool DestekYeniTalepPenceresi::_dogrula() {
    // Both fields are checked before returning, so the user sees both errors at once. Lengths are
    // taken after trimming: a subject of "ab" fails, "abc" passes, and the text needs 10.
    if (destekUzunluk(konu_->text().trimmed()) < 3)
        konuHatasi_ = QStringLiteral("Lütfen talebinize kısa bir konu başlığı yazın.");
    else
        konuHatasi_.reset();
    if (destekUzunluk(metin_->toPlainText().trimmed()) < 10)
        metinHatasi_ =
            QStringLiteral("Sorununuzu birkaç cümleyle anlatın; böylece daha hızlı yardımcı olabiliriz.");
    else
        metinHatasi_.reset();
    // Five files and a ticked picture make 6 and bring the notice. Otherwise the old notice is
    // emptied, since the result below depends on it.
    duyuru_ = _gidecekEkler().size() > kDestekEnFazlaEk ? kFazlaDosya : QString();
    durumuCiz();
    return !konuHatasi_ && !metinHatasi_ && duyuru_.isEmpty();
}

bool DestekYeniTalepPenceresi::_kirli() const {
    // Category and priority do not count as input, so changing those alone lets the window close
    // without a question.
    return !konu_->text().trimmed().isEmpty() || !metin_->toPlainText().trimmed().isEmpty() ||
           !ekler_.isEmpty() || ekranKutusu_->isChecked();
}

void DestekYeniTalepPenceresi::_sec() {
    if (gonderiliyor() || ekler_.size() >= kDestekEnFazlaEk)
        return;
    const QList<DestekSecilenDosya> dosyalar = destekDosyaSec(this);
    if (dosyalar.isEmpty())
        return;
    _dosyalariEkle(dosyalar);
}

void DestekYeniTalepPenceresi::_dosyalariEkle(const QList<DestekSecilenDosya> &dosyalar) {
    // A ticked picture takes one of the places: 3 files and the picture leave 5 - 3 - 1 = 1. With
    // 5 files and the picture the sum would be -1, so it is held at 0.
    const int resim = ekranKutusu_->isChecked() && !ekranBayt_.isEmpty() ? 1 : 0;
    const QList<DestekHamDosya> ham =
        destekDosyalariOku(dosyalar, std::max(0, kDestekEnFazlaEk - int(ekler_.size()) - resim), ekler_);
    auto [liste, retler] = destekEkleriEkle(ekler_, ham);
    ekler_ = std::move(liste);
    // Each round replaces the refusals of the one before.
    retler_ = std::move(retler);
    ekleriCiz();
    durumuCiz();
}

QCoro::Task<> DestekYeniTalepPenceresi::_gonder() {
    // The busy test comes first, so a second press during a send does not run the checks and wipe
    // the notice.
    if (gonderiliyor() || !_dogrula())
        co_return;
    // The window can be closed and deleted while a question or the send is pending; ben has to be
    // checked after each wait.
    QPointer<DestekYeniTalepPenceresi> ben(this);
    if (belirsiz_) {
        const bool yeniden = co_await destekYenidenGonderilsinMi(
            this, soru_, QStringLiteral("Yeniden gönderilsin mi?"),
            QStringLiteral(
                "Önceki gönderimde sunucudan net yanıt alınamadı; talep oluşmuş olabilir. Aynı talep "
                "aynı işlem numarasıyla gider; değiştirdiyseniz önce listeye bakılır. Talep oluşmuşsa "
                "ikinci kez açılmaz."));
        // The busy state is tested again, as another send may have started while the question was
        // open.
        if (!ben || !yeniden || gonderiliyor())
            co_return;
    }
    duyuru_.clear();
    // Collected after the question, so it holds what the form shows at the moment of sending.
    const QList<DestekEkAdayi> gidecek = _gidecekEkler();
    DestekRepository::YeniTalep talep{.konu = konu_->text().trimmed(),
                                      .mesaj = metin_->toPlainText().trimmed(),
                                      .kategori = kategori_,
                                      .oncelik = oncelik_->currentIndex() < 0
                                                     ? QStringLiteral("normal")
                                                     : oncelik_->currentData().toString()};
    for (const DestekEkAdayi &e : gidecek)
        talep.ekler.append(e.yeniEk());
    const Json govde = talepGovdesi(talep, gidecek);
    // The lambda holds its own copy of the ticket, files included, so it can be run under
    // whichever id the flow passes and later edits do not reach it.
    YazmaAkisi<qint64, DestekHata>::Gonderim gonderim = [repo = &destekRepositoryProvider(oturum_),
                                                         talep](QString id) {
        return talepAc(repo, talep, std::move(id));
    };
    DestekTazeleme &tazeleme = destekTazelemeProvider(oturum_);
    // The same input goes again under the open create's id; other input first settles it by
    // reading the list back. The notice line says what came of it; "Durumu sorgula" reads an open
    // ticket back.
    YazmaAkisi<qint64, DestekHata> *akis = akis_.get();
    TalepKaydi::Yazma yazma = [akis, govde, gonderim] {
        return akis->yaz(govde, gonderim);
    };
    // With an empty reddet no field is marked; the outcome is read from s and from the flow's
    // stage below.
    TalepKaydi::Ayar ayar{
        .akis = akis, .hemenOku = false, .reddet = [](const QString &, const std::optional<DestekHata> &) {
        }};
    QCoro::Task<TalepKaydi::Sonuc> kayit = TalepKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const TalepKaydi::Sonuc s = co_await std::move(kayit);
    // When nothing was sent the form is left as it is.
    if (!ben || s.gonderilmedi)
        co_return;
    const QString &durumHatasi = s.durumHatasi;
    const YazmaAsamasi asama = akis_->asama();
    if (asama == YazmaAsamasi::basarili) {
        // Stored: by this send, or the open create found stored (its resend's answer, or the read-
        // back before a changed input, which then was not sent). The window closes on that ticket:
        // never a second one.
        tazeleme.artir();
        belirsiz_ = false;
        // Success together with a status text means the earlier create was found stored and the
        // changed input did not go. The note is set before tamamlandi, because the receiver reads
        // it while the signal is being handled.
        if (!durumHatasi.isEmpty())
            kapanisNotu_ =
                QStringLiteral("Önceki talebiniz oluşturulmuştu; değişikliğiniz gönderilmedi. Eklemek "
                               "istediğinizi talebe yanıt olarak yazın.");
        // The id from this save comes first, then the one the flow holds, for a ticket that was
        // found and not sent now.
        const std::optional<qint64> id = s.sonuc ? s.sonuc : akis_->sonuc();
        // An id below 1 is passed on as "none": the window still closes as done, but there is no
        // ticket to open.
        Q_EMIT tamamlandi(id && *id >= 1 ? id : std::nullopt);
        co_return;
    }
    if (asama == YazmaAsamasi::belirsiz) {
        belirsiz_ = true;
        // Three cases: the earlier create was looked for and not found, so the changed input is
        // still unsent; no text came, so the general notice stands; any other text is shown as it
        // is.
        duyuru_ = durumHatasi == YazmaAkisiTemeli::kOncekiBulunamadi
                      ? QStringLiteral("Önceki talebiniz listede bulunamadı; değişikliğiniz gönderilmedi. "
                                       "\"Yeniden gönder\" talebi bu hâliyle açar.")
                  : durumHatasi.isEmpty() ? kBelirsiz
                                          : durumHatasi;
        tazeleme.artir();
    } else if (s.hata) {
        duyuru_ = destekHataMetni(std::make_exception_ptr(*s.hata));
    } else if (!durumHatasi.isEmpty()) {
        duyuru_ = durumHatasi;
    }
    ekleriCiz();
    durumuCiz();
}

QCoro::Task<> DestekYeniTalepPenceresi::durumuSor() {
    // The restore starts this by itself, so a press on the button can meet a query already
    // running; sorguluyor() turns the second one away.
    if (!belirsiz_ || gonderiliyor() || akis_->sorguluyor())
        co_return;
    QPointer<DestekYeniTalepPenceresi> ben(this);
    const YazmaSorgusu bulunan = co_await akis_->durumuSor();
    if (!ben)
        co_return;
    if (bulunan == YazmaSorgusu::tamamlandi) {
        destekTazelemeProvider(oturum_).artir();
        belirsiz_ = false;
        // After a restore the user has not pressed send in this window, so a note explains why it
        // closes.
        if (oncekiOturumdan_)
            kapanisNotu_ = YazmaAkisiTemeli::kOkunandaKaydedildi;
        const std::optional<qint64> id = akis_->sonuc();
        Q_EMIT tamamlandi(id && *id >= 1 ? id : std::nullopt);
        co_return;
    }
    // Neither answer clears belirsiz_, so the button still reads "Yeniden gönder" and a resend
    // asks first.
    duyuru_ = bulunan == YazmaSorgusu::yok
                  ? QStringLiteral("Talebiniz listede görünmüyor; yeniden gönderebilirsiniz.")
                  : QStringLiteral("Durum sorgulanamadı. Bağlantınızı kontrol edip tekrar deneyin.");
    if (oncekiOturumdan_)
        duyuru_ = YazmaAkisiTemeli::kOncekiOturumdan + QStringLiteral(". ") + duyuru_;
    durumuCiz();
    // Told that it is not there, the user may send changed input as a new ticket.
    if (bulunan == YazmaSorgusu::yok)
        akis_->yoklukGosterildi();
}

void DestekYeniTalepPenceresi::ekleriCiz() {
    // Whether the chips can be removed is fixed when they are drawn, which is why a change of the
    // busy state redraws them.
    destekEkCipleriniCiz(ekDuzeni_, ekler_, !gonderiliyor(), [this](const DestekEkAdayi &e) {
        if (gonderiliyor())
            return;
        ekler_.removeOne(e);
        ekleriCiz();
        durumuCiz();
    });
    ekAlani_->setVisible(!ekler_.isEmpty());
    // Refusals are drawn here too, so clearing retler_ needs just this call.
    retMetni_->setText(destekRetMetni(retler_));
    retKutusu_->setVisible(!retler_.isEmpty());
}

// The one place where the members become visible: it locks inputs, shows errors and picks the
// notice strip. It can be called at any time after the widgets are built, as it derives everything
// anew.
void DestekYeniTalepPenceresi::durumuCiz() {
    const bool acik = !gonderiliyor();
    konu_->setReadOnly(!acik);
    metin_->setReadOnly(!acik);
    oncelik_->setEnabled(acik);
    for (QWidget *c : std::as_const(cipler_))
        c->setEnabled(acik);
    ekranKutusu_->setEnabled(acik);
    setAcceptDrops(acik);
    // Counts the picked files alone; a ticked picture does not disable the file area but lowers
    // the places in _dosyalariEkle().
    const bool dolu = ekler_.size() >= kDestekEnFazlaEk;
    dosyaAlani_->setEnabled(acik && !dolu);
    dosyaAlani_->setCursor(acik && !dolu ? Qt::PointingHandCursor : Qt::ArrowCursor);
    dosyaYazisi_->setText(dolu ? QStringLiteral("En fazla 5 dosya eklenebilir")
                               : QStringLiteral("Dosya seçmek için tıklayın ya da buraya sürükleyin"));
    konuHataEtiketi_->setText(konuHatasi_.value_or(QString()));
    konuHataEtiketi_->setVisible(bool(konuHatasi_));
    metinHataEtiketi_->setText(metinHatasi_.value_or(QString()));
    metinHataEtiketi_->setVisible(bool(metinHatasi_));
    // Depends on the bytes and not on the thumbnail, so a picture that could not be decoded still
    // has its row.
    const bool resim = !ekranBayt_.isEmpty();
    ipucu_->setVisible(!resim);
    ekranSatiri_->setVisible(resim);
    const bool isaretli = ekranKutusu_->isChecked();
    ekranSatiri_->setStyleSheet(
        QStringLiteral("#destekEkranSatiri { background: %1; border: %2px solid %3; border-radius: 10px; }")
            .arg(renk(isaretli ? P::mavi50 : P::beyaz))
            .arg(isaretli ? 2 : 1)
            .arg(renk(isaretli ? P::mavi600 : P::gri200)));
    // The notice is an error until a send ended open; from then on every notice is a warning.
    hataSeridi_->metinAyarla(duyuru_);
    uyariSeridi_->metinAyarla(duyuru_);
    hataSeridi_->setVisible(!duyuru_.isEmpty() && !belirsiz_);
    uyariSeridi_->setVisible(!duyuru_.isEmpty() && belirsiz_);
    sorgula_->setVisible(belirsiz_);
    sorgula_->setEnabled(acik);
    // Both signals go out on each call, changed or not, so listeners must bear repeats; the label
    // handler in destekYeniTalepAc() compares first.
    Q_EMIT mesgulDegisti(gonderiliyor());
    Q_EMIT etiketDegisti(gonderEtiketi());
}

bool DestekYeniTalepPenceresi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == kucukResim_ && olay->type() == QEvent::MouseButtonRelease && !ekranBayt_.isEmpty()) {
        // The preview expects an attachment record, so one is made up for the picture; it is not
        // stored on the server, hence id 0.
        DestekEk ek{.id = 0,
                    .orijinalAd = _ekranAdi(),
                    .mime = QStringLiteral("image/png"),
                    .boyut = ekranBayt_.size(),
                    .boyutMetni = destekBoyutMetni(ekranBayt_.size()),
                    .gorselMi = true};
        destekGorselOnizle(this, oturum_, ekranBayt_, std::move(ek));
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void DestekYeniTalepPenceresi::dragEnterEvent(QDragEnterEvent *olay) {
    // A drag left unaccepted here brings no drop event later.
    if (!gonderiliyor() && olay->mimeData()->hasUrls())
        olay->acceptProposedAction();
}

void DestekYeniTalepPenceresi::dropEvent(QDropEvent *olay) {
    const QList<DestekSecilenDosya> dosyalar = destekBirakilanDosyalar(olay->mimeData());
    // Tested again at the drop, because a send may have begun while the files were being dragged.
    if (dosyalar.isEmpty() || gonderiliyor())
        return;
    olay->acceptProposedAction();
    _dosyalariEkle(dosyalar);
}

QCoro::Task<std::optional<qint64>> destekYeniTalepAc(QWidget *baglam, Kapsayici &oturum, DestekSozluk sozluk,
                                                     QString *not_) {
    auto *govde = new DestekYeniTalepPenceresi(oturum, destekSozlukTamamla(sozluk));
    auto *p = new DpxFormPenceresi({.baslik = QStringLiteral("Yeni Destek Talebi"),
                                    .govde = govde,
                                    .enFazlaGenislik = 760,
                                    .birincilEtiket = QStringLiteral("Talebi Gönder"),
                                    .mesgulEtiket = QStringLiteral("Gönderiliyor"),
                                    .ctrlEnterKaydeder = true});
    // The dialog may ask for the dirty state while the form is already gone; the pointer then is
    // null and the answer is "clean".
    const QPointer<DestekYeniTalepPenceresi> g(govde);
    p->kirliIslevAyarla([g] { return g && g->_kirli(); });
    // The dialog's button and its Ctrl+Enter both arrive here; the task is not awaited and reports
    // back through the form's signals.
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, govde, [govde] { govde->_gonder(); });
    QObject::connect(govde, &DestekYeniTalepPenceresi::mesgulDegisti, p, &DpxPencere::mesgulAyarla);
    QObject::connect(govde, &DestekYeniTalepPenceresi::etiketDegisti, p, [p](const QString &etiket) {
        // The busy label is left to the dialog, which got it as mesgulEtiket; taking it as the
        // primary label would overwrite the one to return to. An unchanged label is skipped.
        if (etiket != p->birincilEtiket() && etiket != u"Gönderiliyor")
            p->birincilAyarla(etiket, [p] { Q_EMIT p->kaydetIstendi(); });
    });
    QObject::connect(govde, &DestekYeniTalepPenceresi::tamamlandi, p,
                     [p, govde, not_](std::optional<qint64> id) {
                         // not_ is written while the caller's task is still waiting, so the string
                         // must live until that task ends. Without a finished ticket it stays
                         // untouched.
                         if (not_)
                             *not_ = govde->kapanisNotu();
                         // The busy lock is lifted before closing. An invalid QVariant stands for
                         // "done, but without an id".
                         p->mesgulAyarla(false);
                         p->bitir(id ? QVariant(*id) : QVariant());
                     });
    // The form's constructor sent its label before these connections existed, so a restored create
    // needs "Yeniden gönder" set by hand.
    if (govde->belirsiz())
        p->birincilAyarla(govde->gonderEtiketi(), [p] { Q_EMIT p->kaydetIstendi(); });
    FormPenceresiAyari ayar{
        .soruMetni = QStringLiteral("Yazdığınız konu, açıklama ve eklediğiniz dosyalar kaybolacak.")};
    const QVariant v = co_await formPenceresiAc(baglam, p, std::move(ayar));
    // A cancelled window and a ticket without an id both end as an empty result; a caller can tell
    // them apart by not_ when it was filled.
    if (v.isValid() && v.toLongLong() >= 1)
        co_return v.toLongLong();
    co_return std::nullopt;
}

} // namespace tarvix
