/*
 * Shows the company's saved logo and holds one pending choice for the form's save: a file's bytes,
 * an address or the removal of the saved picture. gorunumAyarla brings in a view, drops the choice
 * and starts reading the saved picture when its address has changed. Picking, dropping, clearing,
 * removing and undoing all go through secimUygula, while a typed address takes its own path in the
 * field's callback; both end in a redraw and then degisti. ciz derives the whole card from the
 * members, so a change of state needs no other update of the widgets. The saved picture arrives
 * later through uzakResimGeldi, which also keeps the cache shared between cards up to date.
 */
#include "app/ekranlar/ayarlar/ekran/firma_logo_karti.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/ayarlar/ekran/firma_logo_onbellegi.h"
#include "app/ekranlar/ayarlar/veri/ay_kurallari.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

namespace tarvix {

namespace {

// Side of the square preview in pixels; pictures are scaled to fit 96 x 96, which leaves room for
// the label's frame.
constexpr int kOnizleme = 100;

// The extensions become one filter: png and webp give "Logo (*.png *.webp)". Cancelling gives an
// empty path and leaves the remembered folder as it was.
QString secilenDosya(QWidget *ust, const QStringList &uzantilar) {
    QStringList desen;
    for (const QString &u : uzantilar)
        desen << QStringLiteral("*.") + u;
    const QString yol = QFileDialog::getOpenFileName(ust, QStringLiteral("Logo seç"), dpxDosyaKlasoru(),
                                                     QStringLiteral("Logo (") + desen.join(u' ') + u')');
    if (!yol.isEmpty())
        dpxDosyaKlasorunuHatirla(yol);
    return yol;
}

QLabel *gri(const QString &metin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Tema::Palet::gri500);
    l->setPalette(p);
    return l;
}

// The preview of a picture's bytes; null when they are no picture.
QPixmap onizlemeResmi(const QByteArray &bayt) {
    QPixmap p;
    if (!p.loadFromData(bayt))
        return {};
    // Small pictures grow as well as large ones shrink: 200 x 100 becomes 96 x 48, and 10 x 10
    // becomes 96 x 96.
    return p.scaled(kOnizleme - 4, kOnizleme - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The file dialog is only the default picker; dosyaSeciciAyarla puts another in its place.
FirmaLogoKarti::FirmaLogoKarti(HttpClient *client, QWidget *ust)
    : QWidget(ust), client_(client), secici_(secilenDosya) {
    setObjectName(QStringLiteral("firma-logo"));
    setAcceptDrops(true);
    kur();
}

void FirmaLogoKarti::kur() {
    auto *d = dpxYatayDuzen(this, 16);
    onizleme_ = new QLabel(this);
    onizleme_->setObjectName(QStringLiteral("logo-onizleme"));
    onizleme_->setFixedSize(kOnizleme, kOnizleme);
    onizleme_->setAlignment(Qt::AlignCenter);
    onizleme_->setFrameShape(QFrame::StyledPanel);
    // A QLabel has no click signal, so eventFilter turns a mouse release on the preview into
    // dosyaSec.
    onizleme_->installEventFilter(this);
    d->addWidget(onizleme_, 0, Qt::AlignTop);

    kontroller_ = new QWidget(this);
    auto *k = dpxDikeyDuzen(kontroller_, 8);
    bilgi_ = gri(QString(), kontroller_);
    k->addWidget(bilgi_);

    auto *kutu = new QWidget(kontroller_);
    kutu->setObjectName(QStringLiteral("logo-birakma"));
    auto *kd = dpxYatayDuzen(kutu);
    kutuMetni_ = gri(QString(), kutu);
    kd->addWidget(kutuMetni_, 1);
    temizle_ = new DpxDugme({.simge = Ikon{0xf00d},
                             .eylem = [this] { secimiTemizle(); },
                             .ipucu = QStringLiteral("Seçimi temizle")},
                            kutu);
    kd->addWidget(temizle_);
    sec_ = new DpxDugme({.etiket = QStringLiteral("Dosya seç"),
                         .simge = Ikon{0xf093},
                         .eylem =
                             [this] {
                                 dosyaSec();
                             }},
                        kutu);
    kd->addWidget(sec_);
    k->addWidget(kutu);

    auto *satir = new QWidget(kontroller_);
    auto *sd = dpxYatayDuzen(satir);
    adres_ = new DpxGirdi({.ipucu = QStringLiteral("veya logo URL'si (https://…) — sunucuya indirilir"),
                           .degisti =
                               [this](const QString &metin) {
                                   // The card sets sonAdres_ to empty before it empties the field
                                   // itself, so a report of that change stops here and does not
                                   // count as an edit.
                                   if (metin == sonAdres_)
                                       return;
                                   sonAdres_ = metin;
                                   // An address and a file or a removal exclude each other, and
                                   // the last one chosen wins. Blank text is no address: typing
                                   // only spaces leaves a picked file in place.
                                   if (!metin.trimmed().isEmpty()) {
                                       dosya_.reset();
                                       dosyaAdi_.clear();
                                       kaldir_ = false;
                                   }
                                   hata_.reset();
                                   ciz();
                                   Q_EMIT degisti();
                               }},
                          satir);
    adres_->setObjectName(QStringLiteral("logo-adres"));
    adres_->alan()->setMaxLength(2048);
    sd->addWidget(adres_, 1);
    kaldirDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Kaldır"),
                                   .simge = Ikon{0xf1f8},
                                   .eylem = [this] { kaldir(); },
                                   .ipucu = QStringLiteral("Logoyu kaldır")},
                                  satir);
    sd->addWidget(kaldirDugmesi_);
    k->addWidget(satir);

    geriAl_ = new DpxDugme({.etiket = QStringLiteral("Geri al"), .eylem = [this] {
                                geriAl();
                            }});
    serit_ = new AySerit(QStringLiteral("Logo, kaydettiğinizde kaldırılacak."), Ikon{0xf071}, true, geriAl_,
                         kontroller_);
    k->addWidget(serit_);
    ipucu_ = gri(QString(), kontroller_);
    k->addWidget(ipucu_);
    hataSatiri_ = new QLabel(kontroller_);
    hataSatiri_->setObjectName(QStringLiteral("logo-hata"));
    hataSatiri_->setTextFormat(Qt::PlainText);
    hataSatiri_->setWordWrap(true);
    QPalette p = hataSatiri_->palette();
    p.setColor(QPalette::WindowText, Tema::Palet::kirmizi600);
    hataSatiri_->setPalette(p);
    k->addWidget(hataSatiri_);
    d->addWidget(kontroller_, 1);
    // No view has been given yet, so duzenlenebilir_ is still false and this first drawing hides
    // the controls.
    ciz();
}

void FirmaLogoKarti::gorunumAyarla(const AyFirmaGorunumu &gorunum, bool duzenlenebilir) {
    gorunum_ = gorunum;
    duzenlenebilir_ = duzenlenebilir;
    etkin_ = duzenlenebilir;
    // Must follow the two flags above, because dropping the choice already redraws the card with
    // them.
    secimiBirak();
    // An unchanged address keeps the picture at hand and starts no new read.
    if (gorunum_.logoUrl != uzakAdres_) {
        // Set before the cache lookup and the read: onbellekAdresi builds its key from it, and the
        // read's answer is compared with it.
        uzakAdres_ = gorunum_.logoUrl;
        uzakResim_.clear();
        uzakOnizleme_ = QPixmap();
        uzakHata_ = false;
        if (!uzakAdres_.isEmpty()) {
            // The picture read last under this address shows at once; the read that follows
            // confirms it or puts the current one in its place.
            if (const std::optional<FirmaLogoResmi> onceki = firma_logo_onbellegi::bul(onbellekAdresi())) {
                uzakResim_ = onceki->bayt;
                uzakOnizleme_ = onceki->onizleme;
            }
            uzaktanYukle(uzakAdres_);
        }
    }
    ciz();
}

void FirmaLogoKarti::etkinAyarla(bool etkin) {
    // A card whose view may not be edited stays disabled whatever the caller asks for.
    etkin_ = etkin && duzenlenebilir_;
    ciz();
}

void FirmaLogoKarti::hataAyarla(const std::optional<QString> &hata) {
    hata_ = hata;
    ciz();
}

void FirmaLogoKarti::secimiBirak() {
    dosya_.reset();
    dosyaAdi_.clear();
    kaldir_ = false;
    // Cleared before the field, so that the field's callback sees no difference and degisti stays
    // silent.
    sonAdres_.clear();
    adres_->setMetin(QString());
    hata_.reset();
    ciz();
}

void FirmaLogoKarti::secimUygula(const std::function<void()> &degisiklik) {
    // A choice empties the address without counting it as typed.
    sonAdres_.clear();
    adres_->setMetin(QString());
    // Runs after the address is emptied and before the redraw and the signal, so whoever hears
    // degisti reads the finished choice.
    degisiklik();
    hata_.reset();
    ciz();
    Q_EMIT degisti();
}

bool FirmaLogoKarti::dosyaAl(const QString &yol) {
    if (!etkin_)
        return false;
    const QFileInfo bilgi(yol);
    // Name and size come first, so a file refused by them is never opened.
    std::optional<QString> bulgu = ayLogoDosyaHatasi(bilgi.fileName(), bilgi.size(), gorunum_);
    QByteArray bayt;
    if (!bulgu) {
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly)) {
            bulgu = QStringLiteral("Dosya okunamadı: ") + f.errorString();
        } else {
            bayt = f.readAll();
            // The bytes, not the name: a text named "sahte.png" is refused here.
            bulgu = ayLogoIcerikHatasi(bayt, gorunum_);
        }
    }
    // Returning before secimUygula keeps the earlier choice, be it another file, an address or a
    // removal.
    if (bulgu) {
        dpxHata(this, QStringLiteral("Logo eklenemedi"), *bulgu);
        return false;
    }
    secimUygula([&] {
        dosya_ = bayt;
        dosyaAdi_ = bilgi.fileName();
        kaldir_ = false;
    });
    return true;
}

void FirmaLogoKarti::dosyaSec() {
    if (!etkin_ || !secici_)
        return;
    const QString yol = secici_(this, gorunum_.logoUzantilari);
    if (!yol.isEmpty())
        dosyaAl(yol);
}

void FirmaLogoKarti::secimiTemizle() {
    // kaldir_ needs no reset here: dosyaAl clears it when it takes a file and kaldir drops the
    // file when it sets it, so the two never stand together.
    secimUygula([this] {
        dosya_.reset();
        dosyaAdi_.clear();
    });
}

void FirmaLogoKarti::kaldir() {
    // Removing only a picked file leaves nothing to remove on the server.
    secimUygula([this] {
        dosya_.reset();
        dosyaAdi_.clear();
        // With a saved logo and a picked file, one press drops the file and also marks the saved
        // logo for removal; with no saved logo it only drops the file.
        kaldir_ = gorunum_.logoVar();
    });
}

void FirmaLogoKarti::geriAl() {
    secimUygula([this] { kaldir_ = false; });
}

bool FirmaLogoKarti::bekleyenVar() const {
    // Uses the trimmed address, so a field holding only spaces is no pending choice.
    return dosya_.has_value() || kaldir_ || !adres().isEmpty();
}

QString FirmaLogoKarti::adres() const {
    return adres_->metin().trimmed();
}

void FirmaLogoKarti::ciz() {
    const bool adresVar = !adres_->metin().trimmed().isEmpty();
    bilgi_->setVisible(!duzenlenebilir_);
    bilgi_->setText(gorunum_.logoVar() ? QStringLiteral("Kayıtlı firma logosu.")
                                       : QStringLiteral("Kayıtlı logo yok."));
    // Shows or hides every direct child alike, even the removal strip and the error line. Their
    // own conditions are applied further down and must stay after this loop, or both would show on
    // every editable card.
    for (QWidget *w : kontroller_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != bilgi_)
            w->setVisible(duzenlenebilir_);
    if (duzenlenebilir_) {
        // The size is rounded to whole KB: 1536 bytes show as 2 KB, 400 bytes as 0 KB.
        kutuMetni_->setText(dosya_ ? gorunenAd(dosyaAdi_) + QStringLiteral(" (") +
                                         QString::number(qRound(double(dosya_->size()) / 1024.0)) +
                                         QStringLiteral(" KB)")
                                   : QStringLiteral("Dosya seçin veya buraya sürükleyin…"));
        temizle_->setVisible(dosya_.has_value());
        temizle_->setEnabled(etkin_);
        sec_->setEnabled(etkin_);
        adres_->setSaltOkunur(!etkin_);
        // A typed address alone does not bring up this button; emptying the field is enough to
        // take it back.
        kaldirDugmesi_->setVisible(!kaldir_ && (gorunum_.logoVar() || dosya_));
        kaldirDugmesi_->setEnabled(etkin_);
        serit_->setVisible(kaldir_);
        geriAl_->setEnabled(etkin_);
        ipucu_->setText(
            adresVar ? QStringLiteral("URL kaydedildiğinde sunucuya otomatik indirilecek.")
                     : QStringLiteral("Dosya yükleyin veya URL girin — URL girilirse sunucuya indirilip "
                                      "kaydedilir. PNG, JPG, WebP — maks. ") +
                           gorunum_.logoSiniriMetni() + u'.');
        hataSatiri_->setVisible(hata_.has_value());
        hataSatiri_->setText(hata_.value_or(QString()));
    }
    onizleme_->setToolTip(etkin_ ? QStringLiteral("Logo seçmek için tıklayın") : QString());
    onizleme_->setCursor(etkin_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    onizlemeyiCiz();
}

void FirmaLogoKarti::onizlemeyiCiz() {
    // Each picture is read and scaled once, not on every redraw of the card; the same pixmap
    // again leaves the label as it is.
    if (dosya_ && dosyaOnizlemeKaynagi_.constData() != dosya_->constData()) {
        // The check above compares buffer addresses, not contents. This copy shares the file's
        // buffer and keeps it alive, so another file's bytes cannot turn up at the same address
        // and be taken for this one.
        dosyaOnizlemeKaynagi_ = *dosya_;
        dosyaOnizleme_ = onizlemeResmi(*dosya_);
    } else if (!dosya_) {
        dosyaOnizlemeKaynagi_.clear();
        dosyaOnizleme_ = QPixmap();
    }
    // A label shows either a picture or a text; onizlemeDurumu_ records which, in step with it.
    const auto resim = [this](const QPixmap &p, const QString &yedek) {
        if (!p.isNull()) {
            onizleme_->setPixmap(p);
            onizlemeDurumu_ = QStringLiteral("resim");
        } else {
            onizleme_->setPixmap(QPixmap());
            onizleme_->setText(yedek);
            onizlemeDurumu_ = yedek;
        }
    };
    // The order decides what wins: a picked file, then the saved logo unless it is to be removed,
    // then "Logo Yok". A typed address does not change the preview.
    if (dosya_) {
        resim(dosyaOnizleme_, QStringLiteral("Önizleme yok"));
    } else if (!kaldir_ && !gorunum_.logoUrl.isEmpty()) {
        // Still being read: the box stays empty rather than claiming a failure or a missing logo.
        if (uzakResim_.isEmpty() && !uzakHata_) {
            onizleme_->setPixmap(QPixmap());
            onizleme_->setText(QString());
            onizlemeDurumu_ = QString();
        } else {
            resim(uzakOnizleme_, QStringLiteral("Yüklenemedi"));
        }
    } else {
        onizleme_->setPixmap(QPixmap());
        onizleme_->setText(QStringLiteral("Logo Yok"));
        onizlemeDurumu_ = QStringLiteral("Logo Yok");
    }
}

void FirmaLogoKarti::uzaktanYukle(const QString &adres) {
    if (!client_) {
        // Only the flag is set; the caller's ciz then draws the failure.
        uzakHata_ = true;
        return;
    }
    // The saved logo's picture; a failure only shows "Yüklenemedi".
    [](QPointer<FirmaLogoKarti> ben, QPointer<HttpClient> client, QString adres) -> QCoro::Task<> {
        // The coroutine gets everything as parameters, which are copied into its frame. Captures
        // would live in the temporary lambda, which is gone once this statement ends while the
        // request still runs.
        HttpIstek istek{.yol = adres, .yanitTuru = HttpYanitTuru::bayt};
        bool tamam = false;
        QByteArray bayt;
        try {
            const HttpYanit yanit = co_await client->gonder(std::move(istek));
            // A thrown error, a status outside 200 to 299 and an empty body all end alike: a 204
            // without bytes also counts as not read.
            tamam = yanit.durum >= 200 && yanit.durum < 300;
            bayt = yanit.bayt;
        } catch (...) {
        }
        // The card may have been destroyed during the wait, or have moved to another address whose
        // picture a late answer must not replace.
        if (!ben || ben->uzakAdres_ != adres)
            co_return;
        ben->uzakResimGeldi(tamam ? bayt : QByteArray());
    }(this, client_, adres);
}

void FirmaLogoKarti::uzakResimGeldi(const QByteArray &bayt) {
    const QString anahtar = onbellekAdresi();
    if (bayt.isEmpty()) {
        // Not read: what was kept for the address may be stale too.
        firma_logo_onbellegi::sil(anahtar);
        uzakResim_.clear();
        uzakOnizleme_ = QPixmap();
        uzakHata_ = true;
        onizlemeyiCiz();
        return;
    }
    // The picture on view is the current one: nothing to redraw.
    if (!uzakHata_ && bayt == uzakResim_)
        return;
    uzakResim_ = bayt;
    uzakOnizleme_ = onizlemeResmi(bayt);
    // Bytes that came but do not decode count as a failure too, so the cache receives only
    // pictures that can be shown.
    uzakHata_ = uzakOnizleme_.isNull();
    if (uzakHata_)
        firma_logo_onbellegi::sil(anahtar);
    else
        firma_logo_onbellegi::koy(anahtar, {.bayt = bayt, .onizleme = uzakOnizleme_});
    onizlemeyiCiz();
}

QString FirmaLogoKarti::onbellekAdresi() const {
    // By the address as it is read: a relative one means another thing on another server.
    const HttpIstek istek{.yol = uzakAdres_};
    // Without a client there is no server to resolve against, so the address itself is the key.
    return client_ ? istek.adres(client_->tabanUrl()).toString() : uzakAdres_;
}

bool FirmaLogoKarti::eventFilter(QObject *nesne, QEvent *olay) {
    // The release is consumed once it has opened the picker; while the card is disabled it goes on
    // to the usual handling.
    if (nesne == onizleme_ && olay->type() == QEvent::MouseButtonRelease && etkin_) {
        dosyaSec();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void FirmaLogoKarti::dragEnterEvent(QDragEnterEvent *olay) {
    // Qt delivers a drop only after the enter event was accepted. Web links pass here as well,
    // since they are URLs too; dropEvent sorts them out.
    if (etkin_ && olay->mimeData()->hasUrls())
        olay->acceptProposedAction();
}

void FirmaLogoKarti::dragLeaveEvent(QDragLeaveEvent *olay) {
    QWidget::dragLeaveEvent(olay);
}

void FirmaLogoKarti::dropEvent(QDropEvent *olay) {
    if (!etkin_ || !olay->mimeData()->hasUrls())
        return;
    // Only the first file counts.
    for (const QUrl &u : olay->mimeData()->urls())
        if (u.isLocalFile()) {
            // Links that are not local files are skipped until the first local one. If that one is
            // refused, the next is not tried.
            dosyaAl(u.toLocalFile());
            break;
        }
    olay->acceptProposedAction();
}

} // namespace tarvix
