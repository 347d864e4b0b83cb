/*
 * Holds the fixed tables of sounds and notification kinds, with linear lookups by code over the
 * sounds. Each table is built on first use and handed out by reference. The codes and keys are
 * what other code stores and compares; the names beside them are only display text.
 */
#include "app/bildirim/bildirim_sesleri.h"

namespace tarvix {

const QList<BildirimSesTanimi> &bildirimSesleri() {
    // A local static is initialised once, even with several threads, and lives until the program
    // ends, so callers may keep the reference. A code added here is at once accepted by
    // bildirimSesiGecerli, and BildirimSesi builds its file name from it, so it needs a WAV
    // resource of the same name.
    static const QList<BildirimSesTanimi> sesler = {
        {QStringLiteral("nazik"), QStringLiteral("Nazik")},
        {QStringLiteral("zil"), QStringLiteral("Zil")},
        {QStringLiteral("dijital"), QStringLiteral("Dijital")},
        {QStringLiteral("kristal"), QStringLiteral("Kristal")},
        {QStringLiteral("alarm"), QStringLiteral("Alarm")},
        {QStringLiteral("kisa"), QStringLiteral("Kısa bip")},
        {QStringLiteral("damla"), QStringLiteral("Damla")},
        {QStringLiteral("pop"), QStringLiteral("Pop")},
        {QStringLiteral("marimba"), QStringLiteral("Marimba")},
        {QStringLiteral("arp"), QStringLiteral("Arp")},
        {QStringLiteral("gong"), QStringLiteral("Gong")},
        {QStringLiteral("piyano"), QStringLiteral("Piyano")},
        {QStringLiteral("yukselis"), QStringLiteral("Yükseliş")},
        {QStringLiteral("inis"), QStringLiteral("İniş")},
        {QStringLiteral("kus"), QStringLiteral("Kuş cıvıltısı")},
        {QStringLiteral("kasa"), QStringLiteral("Kasa (ka-çing)")},
        {QStringLiteral("mesaj"), QStringLiteral("Mesaj")},
        {QStringLiteral("sonar"), QStringLiteral("Sonar")},
        {QStringLiteral("fanfar"), QStringLiteral("Fanfar")},
        {QStringLiteral("tiktak"), QStringLiteral("Tik-tak")},
        {QStringLiteral("sessiz"), QStringLiteral("Sessiz")},
    };
    return sesler;
}

const QList<BildirimSesTuru> &bildirimSesTurleri() {
    // The keys double as field names in the server's JSON, where BildirimTercihleri::json looks
    // each one up, so renaming one loses the stored choice.
    static const QList<BildirimSesTuru> turler = {
        {QStringLiteral("takvim_sesi"), QStringLiteral("Takvim"),
         QStringLiteral("Zamanı gelen hatırlatmalar")},
        {QStringLiteral("siparis_sesi"), QStringLiteral("Sipariş"),
         QStringLiteral("Pazaryeri ve web sitesi siparişleri")},
        {QStringLiteral("soru_sesi"), QStringLiteral("Ürün sorusu"), QStringLiteral("Yeni müşteri soruları")},
        {QStringLiteral("mesaj_sesi"), QStringLiteral("Teams"), QStringLiteral("Ekip sohbeti mesajları")},
        {QStringLiteral("genel_sesi"), QStringLiteral("Diğer"),
         QStringLiteral("Destek talepleri ve diğer bildirimler")},
    };
    return turler;
}

// "Zil" or " zil" is refused, so text from outside is trimmed before it comes here. "sistem" is
// refused as well, since it is not in the list.
bool bildirimSesiGecerli(const QString &kod) {
    for (const BildirimSesTanimi &s : bildirimSesleri())
        if (s.kod == kod)
            return true;
    return false;
}

QString bildirimSesiAdi(const QString &kod) {
    for (const BildirimSesTanimi &s : bildirimSesleri())
        if (s.kod == kod)
            return s.ad;
    return kod;
}

} // namespace tarvix
