/*
 * Takes cards into a stack, sounds them and sends the whole stack to the window over a channel
 * after each change. A card the window does not take is removed again and offered to the in-app
 * display. Actions come back over the same channel, close their card and run the handler
 * registered for its source. Most of this runs in coroutines that may outlive the centre, so they
 * hold a QPointer to it and check it before touching members after a wait. Channel and handler may
 * arrive in either order.
 */
#include "app/bildirim/bildirim_merkezi.h"
#include "app/tarvix_shared/core/api/api_exception.h"

#include "app/bildirim/bildirim_sesi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "motor/haberci.h"
#include "motor/yontem_kanali.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace tarvix {

namespace {

void logla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[bildirim] ") + metin;
}

QString hataMetni(const std::exception_ptr &hata) {
    return api_hata::gunlukMetni(hata);
}

} // namespace

BildirimMerkezi::BildirimMerkezi(Kapsayici &kapsayici) : BildirimMerkezi(bildirimSesiProvider(kapsayici)) {}

// The sound player is kept by reference, so it must outlive the centre. An empty clock function
// means the system's local time.
BildirimMerkezi::BildirimMerkezi(BildirimSesi &ses, Saat saat, QObject *ust)
    : QObject(ust), ses_(ses), saat_(std::move(saat)) {}

// Defined here because the header only forward-declares YontemKanali, and unique_ptr needs the
// complete type to delete it.
BildirimMerkezi::~BildirimMerkezi() = default;

QDateTime BildirimMerkezi::simdi() const {
    return saat_ ? saat_() : QDateTime::currentDateTime();
}

void BildirimMerkezi::haberciAta(Haberci *haberci) {
    if (haberci == haberci_)
        return;
    // The old channel goes before the new one is made on the same name, so the two never exist
    // side by side.
    kanal_.reset();
    haberci_ = haberci;
    if (haberci)
        kanal_ = std::make_unique<YontemKanali>(haberci, QString::fromLatin1(kKanal));
    // bagla may have run while there was no channel; the handler it could not install then is
    // installed now.
    if (bagli_)
        kanalIsleyicisiniKur();
}

// Actions the window forwards must find the centre as soon as any source listens, even before
// this process has shown a card.
void BildirimMerkezi::bagla() {
    if (bagli_)
        return;
    bagli_ = true;
    kanalIsleyicisiniKur();
}

void BildirimMerkezi::kanalIsleyicisiniKur() {
    // Not an error: bagli_ is already set, so haberciAta comes back here once it has made a
    // channel.
    if (!kanal_)
        return;
    kanal_->isleyiciAta([this](const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
        cagri(yontem, arguman, yanit);
    });
}

void BildirimMerkezi::cagri(const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
    // Other methods and malformed arguments are still answered, with an empty success, so the
    // sender is not left waiting.
    if (yontem != QLatin1String("eylem") || !arguman.is_object()) {
        yanit.basari();
        return;
    }
    const QString id = azS(azAlan(arguman, "id"));
    const QString eylem = azS(azAlan(arguman, "eylem"));
    // Object keys are texts already; the values go on as they came.
    const Json &gelen = azAlan(arguman, "veri");
    Json veri = gelen.is_object() ? gelen : Json::object();
    // The task is dropped on purpose: a QCoro task starts at once and runs on without its owner.
    // cagriIsle takes its arguments by value because the references held here end with this call.
    cagriIsle(id, eylem, std::move(veri), yanit);
}

QCoro::Task<> BildirimMerkezi::cagriIsle(QString id, QString eylem, Json veri, YontemYaniti yanit) {
    // The reply waits until the source's handler has finished. No member is used after the wait,
    // so it can be sent even if the centre is gone by then.
    co_await eylemIsle(std::move(id), std::move(eylem), std::move(veri));
    yanit.basari(true);
}

QCoro::Task<bool> BildirimMerkezi::goster(ZelpaBildirim kart) {
    QPointer<BildirimMerkezi> ben(this);
    bagla();
    const ZelpaBildirim saklanan = yigin_.ekle(kart);
    // A stack full of persistent cards drops a new passing card at once: it must not be reported
    // as shown, nor make a sound for a card nobody will see.
    if (!yigin_.iceriyor(saklanan.id, saklanan.sira)) {
        logla(QStringLiteral("yığın kalıcı kartlarla dolu, kart gösterilmedi (") + saklanan.id +
              QStringLiteral(")."));
        co_return false;
    }
    // Sounded before the window has answered, so a card that falls back to the in-app display has
    // already had its sound.
    sesCal(saklanan.ses);
    const bool alindi = co_await gonder();
    if (!ben)
        co_return false;
    if (alindi)
        co_return true;
    // Only this showing leaves: a newer one of the same id, added meanwhile, stays.
    if (ben->yigin_.iceriyor(saklanan.id, saklanan.sira))
        ben->yigin_.kaldir(saklanan.id);
    logla(QStringLiteral("özel pencere açılamadı (") + saklanan.id +
          QStringLiteral("); uygulama içi gösterim deneniyor."));
    if (!ben->uygulamaIciGosterici_)
        co_return false;
    // Called through a copy: the display may be released while its task is running, which would
    // destroy the stored function.
    const UygulamaIciGosterici gosterici = ben->uygulamaIciGosterici_->islev;
    try {
        QCoro::Task<bool> gosterim = gosterici(saklanan);
        const bool gosterildi = co_await gosterim;
        co_return gosterildi;
    } catch (...) {
        logla(QStringLiteral("uygulama içi gösterim başarısız: ") + hataMetni(std::current_exception()));
    }
    co_return false;
}

QCoro::Task<> BildirimMerkezi::kapat(QString id) {
    // An id that is not in the stack changes nothing, so nothing is sent. The two methods below
    // follow the same rule.
    if (yigin_.kaldir(id))
        co_await gonder();
}

QCoro::Task<> BildirimMerkezi::kaynagiTemizle(QString kaynak) {
    if (!yigin_.kaynaktanKaldir(kaynak).isEmpty())
        co_await gonder();
}

QCoro::Task<> BildirimMerkezi::temizle() {
    if (!yigin_.temizle().isEmpty())
        co_await gonder();
}

// Sends the full state rather than a difference, so a later send makes up for one that failed.
// True only when the window answers with the boolean true; goster takes everything else as a card
// not shown.
QCoro::Task<bool> BildirimMerkezi::gonder() {
    QPointer<BildirimMerkezi> ben(this);
    if (!kanal_)
        co_return false;
    const QString yontem = QStringLiteral("durum");
    Json arguman = Json::object();
    // The state travels as JSON text inside the argument map, next to the number of cards in the
    // stack.
    arguman["json"] = yigin_.durum().dump();
    arguman["adet"] = static_cast<qint64>(yigin_.hepsi().size());
    QCoro::Task<YontemSonucu> cagri = kanal_->cagirBekle(yontem, std::move(arguman));
    const YontemSonucu sonuc = co_await cagri;
    if (!ben)
        co_return false;
    switch (sonuc.tur) {
    case YontemSonucu::Tur::Basari:
        co_return sonuc.deger.is_boolean() && sonuc.deger.get<bool>();
    // Leaves without a log line, unlike an error.
    case YontemSonucu::Tur::Uygulanmadi:
        co_return false;
    case YontemSonucu::Tur::Hata:
        break;
    }
    logla(QStringLiteral("pencereye durum gönderilemedi: ") + sonuc.hataKodu +
          (sonuc.hataMesaji.isEmpty() ? QString() : QStringLiteral(": ") + sonuc.hataMesaji));
    co_return false;
}

void BildirimMerkezi::sesCal(const std::optional<QString> &kod) {
    if (!kod || kod->isEmpty() || *kod == QLatin1String("sessiz"))
        return;
    const QDateTime an = simdi();
    // No queue: a sound inside the limit is dropped, so a burst of cards makes one sound. A clock
    // set back must not silence every card until it catches up again.
    const qint64 gecen = sonSes_ ? sonSes_->msecsTo(an) : -1;
    if (gecen >= 0 && gecen < kSesAraligi.count())
        return;
    // Set before playing, so a sound that fails still uses up the interval. A dropped sound does
    // not reach this line and so does not extend it.
    sonSes_ = an;
    try {
        ses_.cal(*kod);
    } catch (...) {
        logla(QStringLiteral("ses çalınamadı (") + *kod + QStringLiteral("): ") +
              hataMetni(std::current_exception()));
    }
}

QCoro::Task<> BildirimMerkezi::eylemIsle(QString id, QString eylem, Json veri) {
    QPointer<BildirimMerkezi> ben(this);
    if (eylem.isEmpty())
        co_return;
    if (!veri.is_object())
        veri = Json::object();
    QString satir = QStringLiteral("eylem: ") + eylem;
    if (!id.isEmpty())
        satir += QStringLiteral(" (") + id + QLatin1Char(')');
    if (!veri.empty())
        satir += QLatin1Char(' ') + QString::fromStdString(veri.dump());
    logla(satir);

    // These two actions concern the stack as a whole, so they are handled before any card is
    // looked up and need no id. Showing all leaves the cards in the stack.
    if (eylem == QLatin1String("hepsi")) {
        try {
            co_await hepsi();
        } catch (...) {
            logla(QStringLiteral("\"+N daha\" işlenemedi: ") + hataMetni(std::current_exception()));
        }
        co_return;
    }
    if (eylem == QLatin1String("tumunu_kapat")) {
        co_await temizle();
        co_return;
    }
    // Every action closes its card first; a source that wants it back shows it again.
    std::optional<ZelpaBildirim> kart = yigin_.kaldir(id);
    // A second press on a card already closed ends here, so one showing runs its handler at most
    // once.
    if (!kart)
        co_return;
    co_await gonder();
    if (!ben)
        co_return;
    // Looked up after the wait, so a handler released meanwhile is not called. Without a handler
    // the card stays closed and the action goes no further.
    const auto it = ben->isleyiciler_.constFind(kart->kaynak);
    if (it == ben->isleyiciler_.cend())
        co_return;
    // Copied because the handler may release or replace its own registration while it runs. The
    // source is copied too, since the card is moved into the event before the log line below needs
    // it.
    const EylemIsleyicisi isleyici = it->islev;
    const QString kaynak = kart->kaynak;
    BildirimOlayi olay{.bildirim = std::move(*kart), .eylem = eylem, .veri = std::move(veri)};
    try {
        QCoro::Task<> gorev = isleyici(std::move(olay));
        co_await gorev;
    } catch (...) {
        logla(QStringLiteral("eylem işlenemedi (") + kaynak + QLatin1Char('/') + eylem +
              QStringLiteral("): ") + hataMetni(std::current_exception()));
    }
}

// The link that counts the hidden cards: one source's own list when they are all its own,
// otherwise the general view, otherwise the list of the newest hidden card's source.
QCoro::Task<> BildirimMerkezi::hepsi() {
    const QList<ZelpaBildirim> gizli = yigin_.gizlenenler();
    // With nothing hidden, only the general view can open.
    if (!gizli.isEmpty()) {
        const QString ilkKaynak = gizli.first().kaynak;
        const bool tekKaynak = std::all_of(gizli.cbegin(), gizli.cend(),
                                           [&](const ZelpaBildirim &k) { return k.kaynak == ilkKaynak; });
        // A single source without a list handler of its own falls through to the general view.
        if (tekKaynak && hepsiIsleyicileri_.contains(ilkKaynak)) {
            const HepsiIsleyicisi isleyici = hepsiIsleyicileri_.value(ilkKaynak).islev;
            QCoro::Task<> gorev = isleyici(gizli);
            co_await gorev;
            co_return;
        }
    }
    if (genelHepsiIsleyici_) {
        const GenelHepsiIsleyici isleyici = genelHepsiIsleyici_->islev;
        QCoro::Task<> gorev = isleyici();
        co_await gorev;
        co_return;
    }
    // Walks back from the newest hidden card to the first source that has a handler. With hidden
    // cards from A, B, A, C and no handler for C, the source is A, and its handler gets the first
    // and third cards in their stack order.
    for (qsizetype i = gizli.size() - 1; i >= 0; --i) {
        const QString kaynak = gizli.at(i).kaynak;
        if (!hepsiIsleyicileri_.contains(kaynak))
            continue;
        QList<ZelpaBildirim> kaynaginkiler;
        for (const ZelpaBildirim &k : gizli)
            if (k.kaynak == kaynak)
                kaynaginkiler.append(k);
        const HepsiIsleyicisi isleyici = hepsiIsleyicileri_.value(kaynak).islev;
        QCoro::Task<> gorev = isleyici(std::move(kaynaginkiler));
        co_await gorev;
        co_return;
    }
}

BildirimMerkezi::Kayit BildirimMerkezi::isleyiciKaydet(const QString &kaynak, EylemIsleyicisi isleyici) {
    bagla();
    // One counter serves all four kinds of registration and starts from 1, so no two share a
    // number and 0 matches none.
    const Kayit kayit = ++sonKayit_;
    isleyiciler_.insert(kaynak, {kayit, std::move(isleyici)});
    return kayit;
}

void BildirimMerkezi::isleyiciBirak(const QString &kaynak, Kayit kayit) {
    const auto it = isleyiciler_.constFind(kaynak);
    // If a service holds 3 and its successor registers the same source as 4, the late release with
    // 3 finds 4 and leaves it in place.
    if (it != isleyiciler_.cend() && it->kayit == kayit)
        isleyiciler_.erase(it);
}

BildirimMerkezi::Kayit BildirimMerkezi::hepsiIsleyiciKaydet(const QString &kaynak, HepsiIsleyicisi isleyici) {
    bagla();
    const Kayit kayit = ++sonKayit_;
    hepsiIsleyicileri_.insert(kaynak, {kayit, std::move(isleyici)});
    return kayit;
}

void BildirimMerkezi::hepsiIsleyiciBirak(const QString &kaynak, Kayit kayit) {
    const auto it = hepsiIsleyicileri_.constFind(kaynak);
    if (it != hepsiIsleyicileri_.cend() && it->kayit == kayit)
        hepsiIsleyicileri_.erase(it);
}

std::optional<BildirimMerkezi::Kayit>
BildirimMerkezi::uygulamaIciGostericiAta(UygulamaIciGosterici gosterici) {
    // An empty function is refused as well, so a display that is set can be called without a
    // further check.
    if (uygulamaIciGosterici_ || !gosterici)
        return std::nullopt;
    const Kayit kayit = ++sonKayit_;
    uygulamaIciGosterici_ = Kayitli<UygulamaIciGosterici>{kayit, std::move(gosterici)};
    return kayit;
}

void BildirimMerkezi::uygulamaIciGostericiBirak(Kayit kayit) {
    if (uygulamaIciGosterici_ && uygulamaIciGosterici_->kayit == kayit)
        uygulamaIciGosterici_.reset();
}

// Does not attach the channel handler, unlike the per-source registrations; the first card or
// source does that.
BildirimMerkezi::Kayit BildirimMerkezi::genelHepsiIsleyiciAta(GenelHepsiIsleyici isleyici) {
    const Kayit kayit = ++sonKayit_;
    genelHepsiIsleyici_ = Kayitli<GenelHepsiIsleyici>{kayit, std::move(isleyici)};
    return kayit;
}

void BildirimMerkezi::genelHepsiIsleyiciBirak(Kayit kayit) {
    if (genelHepsiIsleyici_ && genelHepsiIsleyici_->kayit == kayit)
        genelHepsiIsleyici_.reset();
}

ZelpaBildirim BildirimMerkezi::denemeHatirlatmasi(const DenemeAyarlari &ayarlar) const {
    // Read once, so the card's time and the hour in its text come from the same moment: at 14:20
    // the text says 14:35.
    const QDateTime an = simdi();
    ZelpaBildirim b;
    b.id = ayarlar.id;
    b.kaynak = QStringLiteral("deneme");
    b.tur = BildirimTuru::hatirlatma;
    b.baslik = ayarlar.baslik;
    b.govde = QStringLiteral("15 dk önce · Bugün ") + an.addSecs(900).toString(QStringLiteral("HH:mm"));
    b.alt = QStringLiteral("Konum: Merkez ofis — toplantı odası 2");
    b.ust = QStringLiteral("Takvim hatırlatması · deneme");
    b.zaman = an;
    b.kalici = ayarlar.kalici;
    b.sure = ZelpaBildirim::kVarsayilanSure;
    // The same action ids as a real reminder's, with only the last one primary. They reach a
    // handler only if one is registered for "deneme"; otherwise a press just closes the card.
    b.eylemler = {{QStringLiteral("er"), QStringLiteral("Ertele")},
                  {QStringLiteral("ok"), QStringLiteral("Okundu")},
                  {QStringLiteral("tm"), QStringLiteral("Tamamla"), true}};
    b.ertelemeSecenekleri = ayarlar.ertelemeSecenekleri;
    b.varsayilanErteleme = 10;
    b.ses = ayarlar.ses;
    return b;
}

BildirimMerkezi &bildirimMerkeziProvider(Kapsayici &kapsayici) {
    return kapsayici.al<BildirimMerkezi>();
}

} // namespace tarvix
