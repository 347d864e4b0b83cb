/*
 * Builds the password form inside the shared form window and carries the typed text from check to
 * server to result. The save button and Enter in a field both reach kaydet(), which runs denetle()
 * first and sends nothing while that finds a fault. Local faults and server refusals are both
 * shown through hatalariGoster(), so the keys given to alanKaydet() must match the ones denetle()
 * returns. After a successful write sonuc_ is filled before the window ends, because ac() reads it
 * from there for its caller.
 */
#include "app/ekranlar/ayarlar/ekran/sifre_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/ekran/ay_parcalar.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using SifreKaydi = FormKaydi<QString, AyarHata>;

} // namespace

// One body widget serves twice: the base class takes it in its options, and the delegated
// constructor then fills it. Making it here gives both the same pointer.
SifrePenceresi::SifrePenceresi(Kapsayici &oturum, AyKullanici kullanici, bool sahipKendisi, QWidget *ust)
    : SifrePenceresi(oturum, std::move(kullanici), sahipKendisi, ust, new QWidget) {}

SifrePenceresi::SifrePenceresi(Kapsayici &oturum, AyKullanici kullanici, bool sahipKendisi, QWidget *ust,
                               QWidget *icerik)
    : DpxFormPenceresi({.baslik = QStringLiteral("Şifre Belirle"), .govde = icerik, .enFazlaGenislik = 440},
                       ust),
      oturum_(oturum), kullanici_(std::move(kullanici)), sahipKendisi_(sahipKendisi) {
    setObjectName(QStringLiteral("SifrePenceresi"));
    auto *dizi = dpxDikeyDuzen(icerik, 12);
    auto *ad = new QLabel(kullanici_.adSoyad(), icerik);
    // Plain text, since a label left to detect the format could render markup found in a name.
    ad->setTextFormat(Qt::PlainText);
    QFont kalin = ad->font();
    kalin.setBold(true);
    ad->setFont(kalin);
    auto *eposta = new QLabel(kullanici_.eposta, icerik);
    eposta->setTextFormat(Qt::PlainText);
    eposta->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    dizi->addWidget(ad);
    dizi->addWidget(eposta);
    // The returned task may be dropped: a QCoro coroutine starts at once and runs on without it.
    const auto kaydetIste = [this] {
        kaydet();
    };
    // eski_ is created for the owner alone and stays null otherwise, so every reader has to test
    // it first.
    if (sahipKendisi_) {
        eski_ = aySifreGirdisi({.enter = kaydetIste}, icerik);
        eski_->setObjectName(QStringLiteral("sifre-eski"));
        auto *a = new DpxAlan(QStringLiteral("Mevcut şifre"), true, eski_);
        dizi->addWidget(a);
        alanKaydet(QStringLiteral("old_password"), a);
    }
    yeni_ = aySifreGirdisi({.enter = kaydetIste}, icerik);
    yeni_->setObjectName(QStringLiteral("sifre-yeni"));
    auto *yeniAlan =
        new DpxAlan(QStringLiteral("Yeni şifre"), true, yeni_, QStringLiteral("En az 8 karakter."));
    dizi->addWidget(yeniAlan);
    alanKaydet(QStringLiteral("new_password"), yeniAlan);
    tekrar_ = aySifreGirdisi({.enter = kaydetIste}, icerik);
    tekrar_->setObjectName(QStringLiteral("sifre-tekrar"));
    auto *tekrarAlan = new DpxAlan(QStringLiteral("Yeni şifre (tekrar)"), true, tekrar_);
    dizi->addWidget(tekrarAlan);
    alanKaydet(QStringLiteral("new_password_confirm"), tekrarAlan);
    genelHata_ = new QLabel(icerik);
    genelHata_->setObjectName(QStringLiteral("sifre-hata"));
    genelHata_->setTextFormat(Qt::PlainText);
    genelHata_->setWordWrap(true);
    genelHata_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    genelHata_->hide();
    dizi->addWidget(genelHata_);
    kirliIslevAyarla([this] {
        return (eski_ && !eski_->metin().isEmpty()) || !yeni_->metin().isEmpty() ||
               !tekrar_->metin().isEmpty();
    });
    connect(this, &DpxFormPenceresi::kaydetIstendi, this, [this] { kaydet(); });
}

SifrePenceresi::~SifrePenceresi() = default;

// Checks follow the order of the fields and stop at the first failure: an owner who leaves the
// current password empty and types a 5-character new one hears only about the current one. size()
// counts UTF-16 units and nothing is trimmed, so 7 letters fail and 8 blanks pass.
std::optional<std::pair<QString, QString>>
SifrePenceresi::denetle(bool sahipKendisi, const QString &eski, const QString &yeni, const QString &tekrar) {
    if (sahipKendisi && eski.isEmpty())
        return std::pair{QStringLiteral("old_password"), QStringLiteral("Mevcut şifreyi yazın.")};
    if (yeni.size() < 8)
        return std::pair{QStringLiteral("new_password"), QStringLiteral("Şifre en az 8 karakter olmalıdır.")};
    if (yeni != tekrar)
        return std::pair{QStringLiteral("new_password_confirm"),
                         QStringLiteral("Yeni şifre ve tekrarı eşleşmiyor.")};
    return std::nullopt;
}

QString SifrePenceresi::genelHata() const {
    // isHidden() reports only the label's own flag, so the text can be read even while the window
    // itself is not on screen; isVisible() would depend on the parents too.
    return genelHata_->isHidden() ? QString() : genelHata_->text();
}

// An empty mesaj leaves the list empty, which clears the field errors and the error line together.
void SifrePenceresi::hatalariGoster(const QString &alan, const QString &mesaj) {
    QList<std::pair<QString, QString>> hatalar;
    if (!mesaj.isEmpty())
        hatalar.append({alan, mesaj});
    const QList<std::pair<QString, QString>> kalan = alanHatalariAyarla(hatalar);
    genelHata_->setText(kalan.isEmpty() ? QString() : kalan.first().second);
    genelHata_->setVisible(!kalan.isEmpty());
}

QCoro::Task<> SifrePenceresi::kaydet() {
    // Enter can arrive again while a save runs or after the window has ended; a second request
    // must not start then.
    if (durum().mesgul() || bitti())
        co_return;
    const QString eski = eski_ ? eski_->metin() : QString();
    const QString yeni = yeni_->metin();
    const QString tekrar = tekrar_->metin();
    if (const auto hata = denetle(sahipKendisi_, eski, yeni, tekrar)) {
        hatalariGoster(hata->first, hata->second);
        co_return;
    }
    hatalariGoster({}, {});
    QPointer<SifrePenceresi> bekci(this);
    // For anyone but the owner the current password is absent, not an empty string.
    const std::optional<QString> mevcut = sahipKendisi_ ? std::optional<QString>(eski) : std::nullopt;
    const AyarlarIstemci *istemci = &ayarlarIstemciProvider(oturum_);
    const qint64 id = kullanici_.id;
    // The write captures copies and the client, not the window, so it does not depend on the
    // window staying alive.
    SifreKaydi::Yazma yazma = [istemci, id, yeni, tekrar, mevcut] {
        return formIstegi(istemci->sifreBelirle(id, yeni, tekrar, mevcut));
    };
    SifreKaydi::Ayar ayar{.reddet = [bekci](const QString &metin, const std::optional<AyarHata> &hata) {
        if (bekci)
            bekci->hatalariGoster(hata ? hata->alan() : QString(), metin);
    }};
    QCoro::Task<SifreKaydi::Sonuc> kayit = SifreKaydi::kaydet(durum(), std::move(yazma), std::move(ayar));
    const SifreKaydi::Sonuc s = co_await std::move(kayit);
    // Without a result the refusal is already on show, and the window stays open with the typed
    // text for another try.
    if (!bekci || !s.sonuc)
        co_return;
    sonuc_ = AySifreSonucu{.mesaj = *s.sonuc, .alt = kullanici_.adSoyad()};
    bitir(true);
}

QCoro::Task<std::optional<AySifreSonucu>> SifrePenceresi::ac(QWidget *baglam, Kapsayici &oturum,
                                                             AyKullanici kullanici, bool sahipKendisi) {
    auto *p = new SifrePenceresi(oturum, std::move(kullanici), sahipKendisi);
    QPointer<SifrePenceresi> bekci(p);
    const QVariant son = co_await formPenceresiAc(baglam, p);
    // An invalid value means the window closed without a save. The result lives in the window, so
    // that must still exist when it is copied out.
    if (!son.isValid() || !bekci)
        co_return std::nullopt;
    co_return bekci->sonuc();
}

} // namespace tarvix
