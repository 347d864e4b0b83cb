/*
 * Holds the menu tree of the signed-in user and keeps it up to date from the server. A change of
 * user rebuilds the tree at once from the cache or the built-in menu; yenile() later replaces it
 * when the server sends another version. Both announce a new tree through ayarla(). As yenile()
 * waits for the network, the user may change or the object may go meanwhile, so it checks nesil_
 * and a QPointer after the wait before it touches any state.
 */
#include "app/ekranlar/menu_durumu.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/oturum_kimligi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"

#include <QDebug>
#include <QPointer>

namespace tarvix {

namespace {

void yenilenemedi(const QString &hata) {
    qWarning().noquote() << QStringLiteral("[menu] yenilenemedi: ") + hata;
}

} // namespace

MenuDurumu::MenuDurumu(Kapsayici &kapsayici)
    : MenuDurumu(kapsayici.al<HttpClient>(), uygulamaVeriKlasoru(), &modulListesi(kapsayici)) {
    // A session's container knows who signed in: its menu is theirs for as long as it lives.
    if (const OturumKimligi *oturum = kapsayici.bul<OturumKimligi>())
        kullaniciAyarla(MenuKimligi{oturum->kullaniciId, oturum->firmaId});
}

MenuDurumu::MenuDurumu(HttpClient &client, QString veriKlasoru, const ModulListesi *moduller, QObject *ust)
    : QObject(ust), client_(client), moduller_(moduller), onbellek_(std::move(veriKlasoru)) {
    // Set directly, without a signal, as nobody can be connected yet. No user is known at this
    // point, so this is the built-in menu.
    agac_ = kur();
    zamanlayici_.setInterval(kYenilemeAraligi);
    // The task is dropped here and the coroutine runs on by itself, so nothing ties its end to
    // this object's life.
    connect(&zamanlayici_, &QTimer::timeout, this, [this] { yenile(); });
}

MenuDurumu::~MenuDurumu() = default;

SunucuMenuAgaci MenuDurumu::yerelEklemeler(const SunucuMenuAgaci &agac) const {
    return moduller_ ? moduller_->menuyeEkle(agac) : agac;
}

SunucuMenuAgaci MenuDurumu::kur() const {
    std::optional<SunucuMenuAgaci> onbellekte;
    if (kimlik_)
        onbellekte = onbellek_.oku(*kimlik_);
    return yerelEklemeler(onbellekte ? *onbellekte : yerlesikMenuAgaci());
}

void MenuDurumu::ayarla(SunucuMenuAgaci agac) {
    agac_ = std::move(agac);
    Q_EMIT degisti(agac_);
}

void MenuDurumu::kullaniciAyarla(std::optional<MenuKimligi> kimlik) {
    // Both lines go together: a refresh from the old generation no longer clears yenileniyor_ when
    // it ends, so without the reset here the new user's yenile() would keep returning at once.
    ++nesil_;
    yenileniyor_ = false;
    kimlik_ = kimlik;
    SunucuMenuAgaci yeni = kur();
    if (yeni != agac_)
        ayarla(std::move(yeni));
}

QCoro::Task<> MenuDurumu::yenile() {
    if (yenileniyor_ || !kimlik_)
        co_return;
    // Copies, because the members may change during the wait; the cache must be written under the
    // user who asked.
    const quint64 nesil = nesil_;
    const MenuKimligi kimlik = *kimlik_;
    yenileniyor_ = true;
    QPointer<MenuDurumu> ben(this);
    try {
        HttpIstek istek{.yol = QStringLiteral("/menu")};
        const HttpYanit yanit = co_await client_.gonder(std::move(istek));
        // Leaves yenileniyor_ alone: with another generation it may already belong to a newer
        // refresh.
        if (!ben || ben->nesil_ != nesil)
            co_return;
        const Json zarf = unwrapOrThrow(yanit);
        const auto veri = zarf.find("data");
        if (veri != zarf.end() && veri->is_object()) {
            QString hata;
            std::optional<SunucuMenuAgaci> okunan = SunucuMenuAgaci::fromJson(*veri, &hata);
            // An answer without modules is ignored, and so is one with the version already shown.
            // An empty version cannot be compared and is applied each time.
            if (!okunan) {
                yenilenemedi(hata);
            } else if (!okunan->moduller.isEmpty() &&
                       (okunan->surum.isEmpty() || okunan->surum != agac_.surum)) {
                // A failed write keeps the old file; the next start then shows that menu
                // until its first refresh.
                onbellek_.yaz(kimlik, *veri);
                // The cache got the server's own data, without the modules' entries; kur() adds
                // those when it reads the file, so storing them would add them twice.
                ayarla(yerelEklemeler(*okunan));
            }
        }
    } catch (const HttpHatasi &hata) {
        // An outdated refresh fails silently: its error says nothing about the present user's
        // menu.
        if (ben && ben->nesil_ == nesil)
            yenilenemedi(hata.mesaj());
    } catch (const ApiException &hata) {
        if (ben && ben->nesil_ == nesil)
            yenilenemedi(hata.message());
    } catch (const std::exception &hata) {
        if (ben && ben->nesil_ == nesil)
            yenilenemedi(QString::fromUtf8(hata.what()));
    }
    // Checked again because ayarla() emits degisti, and a slot run by it may change the user or
    // delete this object.
    if (ben && ben->nesil_ == nesil)
        ben->yenileniyor_ = false;
}

void MenuDurumu::zamanlayiciyiBaslat(QObject *sahip) {
    // Must come before the new connection is stored, or the handle to the earlier owner would be
    // lost and its end would stop the timer.
    disconnect(sahipBaglantisi_);
    sahipBaglantisi_ = connect(sahip, &QObject::destroyed, this, &MenuDurumu::zamanlayiciyiDurdur);
    // On a running timer this starts the interval afresh, so the next tick comes a full 300 s
    // after this call.
    zamanlayici_.start();
    yenile();
}

void MenuDurumu::zamanlayiciyiDurdur() {
    disconnect(sahipBaglantisi_);
    zamanlayici_.stop();
}

} // namespace tarvix
