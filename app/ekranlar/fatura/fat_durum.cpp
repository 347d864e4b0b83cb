/*
 * Translates the raw codes of invoices, delivery notes, queue events, approvals and stock types
 * into Turkish labels, tones and colours. Most lookups first normalise the code with kodla and
 * then compare it exactly with a fixed table, so table entries have to be written trimmed and in
 * capitals. Queue events are compared in lower case instead, and stock types exactly as given.
 * Where two codes describe one document, the order of the checks decides which one is shown.
 * Unknown codes are not dropped: they come back as readable text or inside a neutral label. Apart
 * from constant tables there is no shared state.
 */
#include "app/ekranlar/fatura/fat_durum.h"

#include "app/core/tema.h"

#include <QList>

namespace tarvix {

namespace {

// Trimmed and upper-cased by the plain rule: a dotted "i" becomes "I", whatever the locale.
QString kodla(const QString &kod) {
    return kod.trimmed().toUpper();
}

// One row of a status table; it points at string literals, and ara copies them into the result.
// The tones in use are "ok", "err", "warn", "info" and "muted".
struct Satir {
    const char16_t *kod;
    const char16_t *etiket;
    const char *ton;
};

// Expects k to have gone through kodla already. The first match wins, and no match gives nullopt,
// so a caller can go on to its next table.
std::optional<FatDurumBilgisi> ara(const QString &k, std::initializer_list<Satir> satirlar) {
    for (const Satir &s : satirlar)
        if (k == QStringView(s.kod))
            return FatDurumBilgisi{QString::fromUtf16(s.etiket), QString::fromLatin1(s.ton)};
    return std::nullopt;
}

// An unknown code comes back normalised, not as it was sent: " abc " gives "ABC". A blank one
// gives a dash, so callers that want an empty text have to test for it themselves.
QString etiketVeyaKod(const QString &ham,
                      std::initializer_list<std::pair<const char16_t *, const char16_t *>> t) {
    const QString k = kodla(ham);
    if (k.isEmpty())
        return QStringLiteral("—");
    for (const auto &[kod, etiket] : t)
        if (k == QStringView(kod))
            return QString::fromUtf16(etiket);
    return k;
}

// Compares exactly, so k has to come from kodla.
bool icinde(const QString &k, std::initializer_list<const char16_t *> kodlar) {
    for (const char16_t *kod : kodlar)
        if (k == QStringView(kod))
            return true;
    return false;
}

} // namespace

// The recipient's answer outranks the state: code "50" with answer "kabul" gives "Kabul edildi",
// not "Yanıt Bekleniyor". An empty or unknown answer matches nothing and leaves the decision to
// the code.
FatDurumBilgisi fatDurumCoz(const QString &kod, const QString &yanit) {
    const QString k = kodla(kod);
    const QString y = kodla(yanit);
    // Has to come before the answer table, so that a manual invoice keeps its label whatever
    // answer it carries.
    if (k == u"MANUEL")
        return {QStringLiteral("Manuel Yüklenen"), QStringLiteral("muted")};
    if (auto b = ara(y, {{u"AUTO_APPROVED", u"Otomatik kabul edildi", "ok"},
                         {u"APPROVED", u"Kabul edildi", "ok"},
                         {u"ACCEPTED", u"Kabul edildi", "ok"},
                         {u"KABUL", u"Kabul edildi", "ok"},
                         {u"DENIED", u"Reddedildi", "err"},
                         {u"REJECTED", u"Reddedildi", "err"},
                         {u"RED", u"Reddedildi", "err"},
                         {u"RETURNED", u"İade edildi", "warn"},
                         {u"ALREADY_REPLIED", u"Yanıtlanmış", "ok"}}))
        return *b;
    if (auto b = ara(k, {{u"10", u"İşleniyor", "info"},
                         {u"20", u"Doküman Hazırlanıyor", "muted"},
                         {u"29", u"Döküman Hatası", "err"},
                         {u"30", u"Oluşturuldu", "info"},
                         {u"40", u"GİB'e Gönderildi", "info"},
                         {u"50", u"Yanıt Bekleniyor", "warn"},
                         {u"100", u"Reddediliyor", "warn"},
                         {u"105", u"Reddedildi", "err"},
                         {u"200", u"Onaylanıyor", "ok"},
                         {u"205", u"Onaylandı", "ok"},
                         {u"305", u"İptal Edildi", "err"},
                         {u"405", u"Hatalı", "err"},
                         {u"CANCELLED", u"İptal Edildi", "err"},
                         {u"CANCELED", u"İptal Edildi", "err"},
                         {u"IPTAL", u"İptal Edildi", "err"},
                         {u"QUEUED", u"Kuyrukta", "info"},
                         {u"SUCCESS", u"Gönderildi", "ok"},
                         {u"DRAFT", u"Taslak", "muted"}}))
        return *b;
    // fatIrsaliyeDurumu recognises this label and the "Durum: " one below by their beginnings, so
    // a changed prefix has to be changed there too.
    if (k == u"1000" || k == u"2000")
        return {QStringLiteral("HB: ") + k, QStringLiteral("info")};
    // Reached with a blank code only when the answer was not recognised either.
    if (k.isEmpty())
        return {QStringLiteral("—"), QStringLiteral("muted")};
    // Shows the code in its sender's own letters, only trimmed: " x9 " gives "Durum: x9".
    return {QStringLiteral("Durum: ") + kod.trimmed(), QStringLiteral("muted")};
}

// The GİB code decides whenever it is not blank: kod "50" with gibKodu "1300" gives "Başarıyla
// tamamlandı". Otherwise kod is looked up in the same way.
FatDurumBilgisi fatIrsaliyeDurumu(const QString &kod, const QString &gibKodu) {
    const QString k = kodla(gibKodu).isEmpty() ? kodla(kod) : kodla(gibKodu);
    // Has to run before the invoice lookup, which would label 1000 as "HB: 1000" instead of
    // "Kuyruğa alındı".
    if (auto b = ara(k, {{u"1000", u"Kuyruğa alındı", "info"},
                         {u"1100", u"İşleniyor", "info"},
                         {u"1200", u"GİB'de işlendi", "info"},
                         {u"1220", u"Alıcıdan yanıt gelmedi", "warn"},
                         {u"1230", u"Alıcı işleyemedi", "err"},
                         {u"1300", u"Başarıyla tamamlandı", "ok"}}))
        return *b;
    if (k.isEmpty())
        return {QStringLiteral("—"), QStringLiteral("muted")};
    // The other codes of the text-less forms (the invoice's own states) before a bare code.
    const FatDurumBilgisi fatura = fatDurumCoz(k, {});
    // Only a real label is taken over from the invoice table. Code 105 passes as "Reddedildi",
    // while 2000 comes back as "HB: 2000", is turned down here and ends as "GİB kodu 2000".
    if (!fatura.etiket.startsWith(u"Durum: ") && !fatura.etiket.startsWith(u"HB: "))
        return fatura;
    return {QStringLiteral("GİB kodu ") + k, QStringLiteral("muted")};
}

// One table serves several kinds of delivery note code, which works because no code appears twice
// in it.
QString fatIrsaliyeKodEtiketi(const QString &kod) {
    return etiketVeyaKod(kod, {{u"TEMELIRSALIYE", u"Temel İrsaliye"},
                               {u"TICARIIRSALIYE", u"Ticari İrsaliye"},
                               {u"SEVK", u"Sevk"},
                               {u"MATBUDAN", u"Matbudan"},
                               {u"KABUL", u"Kabul"},
                               {u"RED", u"Red"},
                               {u"KISMIKABUL", u"Kısmi kabul"}});
}

// Event keys are lower case with underscores, so the input is lowered here instead of going
// through kodla.
QString fatKuyrukOlayEtiketi(const QString &olay) {
    static const QList<std::pair<QString, QString>> kOlaylar{
        {QStringLiteral("kuyruga_alindi"), QStringLiteral("Kuyruğa alındı")},
        {QStringLiteral("gonderim_basladi"), QStringLiteral("Gönderim başladı")},
        {QStringLiteral("gonderim_hatasi"), QStringLiteral("Gönderim hatası")},
        {QStringLiteral("kesildi"), QStringLiteral("Kesildi")},
        {QStringLiteral("iptal_edildi"), QStringLiteral("İptal edildi")},
        {QStringLiteral("taslaga_cevrildi"), QStringLiteral("Taslağa çevrildi")},
        {QStringLiteral("yeniden_denendi"), QStringLiteral("Yeniden denendi")},
        {QStringLiteral("kontrol_gerekli"), QStringLiteral("Kontrol gerekli")},
        {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi")},
    };
    const QString k = olay.trimmed().toLower();
    if (k.isEmpty())
        return QStringLiteral("—");
    for (const auto &[kod, ad] : kOlaylar)
        if (kod == k)
            return ad;
    // An event this client does not know yet: readable, in the server's own letters.
    QString t = QString(olay).replace(u'_', u' ').trimmed();
    // Starts from the event as it was sent, not from the lowered key, and raises only the first
    // letter: "PDF_hazir" becomes "PDF hazir".
    return t.left(1).toUpper() + t.mid(1);
}

// Cancellation is tested first, so code "305" with answer "RED" gives "iptal". Either the code or
// the answer is enough for "red", and code "100", labelled as still being rejected, already
// counts. A "RETURNED" answer alone gives no reason.
std::optional<QString> fatGecersizNeden(const QString &kod, const QString &yanit) {
    const QString k = kodla(kod);
    const QString y = kodla(yanit);
    if (icinde(k, {u"305", u"CANCELLED", u"CANCELED", u"IPTAL"}))
        return QStringLiteral("iptal");
    if (icinde(k, {u"100", u"105"}) || icinde(y, {u"DENIED", u"REJECTED", u"RED"}))
        return QStringLiteral("red");
    return std::nullopt;
}

// The keys are plain capitals without Turkish letters, which is what kodla makes of lower-case
// input: "iade" becomes "IADE" and finds "İade".
QString fatTipEtiketi(const QString &tip) {
    return etiketVeyaKod(tip, {{u"SATIS", u"Satış"},
                               {u"IADE", u"İade"},
                               {u"TEVKIFAT", u"Tevkifat"},
                               {u"ISTISNA", u"İstisna"},
                               {u"OZELMATRAH", u"Özel Matrah"},
                               {u"IHRACKAYITLI", u"İhraç Kayıtlı"}});
}

QString fatSenaryoEtiketi(const QString &senaryo) {
    return etiketVeyaKod(senaryo, {{u"TEMELFATURA", u"Temel"},
                                   {u"TICARIFATURA", u"Ticari"},
                                   {u"EARSIVFATURA", u"e-Arşiv"},
                                   {u"IHRACAT", u"İhracat"},
                                   {u"KAMU", u"Kamu"},
                                   {u"YOLCUBERABERFATURA", u"Yolcu Beraber"}});
}

QString fatKaynakEtiketi(const QString &kaynak) {
    return etiketVeyaKod(kaynak, {{u"MANUAL", u"Manuel"}, {u"INTEGRATION", u"Entegrasyon"}});
}

// A blank state means the same as PENDING. An unknown one is shown as its normalised code.
QString fatOnayEtiketi(const QString &durum) {
    const QString k = kodla(durum);
    if (k == u"APPROVED")
        return QStringLiteral("Onaylandı");
    if (k == u"REJECTED")
        return QStringLiteral("Reddedildi");
    if (k.isEmpty() || k == u"PENDING")
        return QStringLiteral("Onay Bekliyor");
    return k;
}

// Everything but the two final states gets "warn", so an unknown state is labelled with its code
// but coloured like a pending one.
QString fatOnayTonu(const QString &durum) {
    const QString k = kodla(durum);
    if (k == u"APPROVED")
        return QStringLiteral("ok");
    if (k == u"REJECTED")
        return QStringLiteral("err");
    return QStringLiteral("warn");
}

// The three PENDING_ codes are listed again in fatAkisAktif; a new waiting step belongs in both.
QString fatAkisEtiketi(const QString &durum) {
    return etiketVeyaKod(durum, {{u"PENDING_ACCOUNTING", u"Muhasebe incelemesinde"},
                                 {u"PENDING_EMPLOYEE", u"Personel onayında"},
                                 {u"PENDING_OWNER", u"Firma sahibi onayında"},
                                 {u"APPROVED", u"Nihai onaylandı"},
                                 {u"REJECTED", u"Reddedildi"},
                                 {u"CANCELLED", u"Muhasebe tarafından iptal edildi"}});
}

// True only while one of the three steps is waiting. Approved, rejected, cancelled, blank and
// unknown states are false, and so is a bare "PENDING".
bool fatAkisAktif(const QString &durum) {
    return icinde(kodla(durum), {u"PENDING_ACCOUNTING", u"PENDING_EMPLOYEE", u"PENDING_OWNER"});
}

// The order matters beyond display: fatStokTipRenk uses a type's position here to pick its
// colours. The list is built once and lives until the program ends, so the reference can be kept.
const QList<std::pair<QString, QString>> &fatStokTipleri() {
    static const QList<std::pair<QString, QString>> k{
        {QStringLiteral("satis_stok"), QStringLiteral("Satış Stoğu")},
        {QStringLiteral("hammadde"), QStringLiteral("Hammadde & Üretim")},
        {QStringLiteral("yari_mamul"), QStringLiteral("Yarı Mamul")},
        {QStringLiteral("depo_lojistik"), QStringLiteral("Depo & Lojistik")},
        {QStringLiteral("sarf"), QStringLiteral("Sarf Malzemeleri")},
        {QStringLiteral("demirbase"), QStringLiteral("Demirbaş")},
    };
    return k;
}

// The comparison is exact, with no trimming or change of case, so "Hammadde" is not found and
// comes back as it is.
QString fatStokTipAdi(const QString &kod) {
    for (const auto &[k, ad] : fatStokTipleri())
        if (k == kod)
            return ad;
    return kod;
}

std::pair<QRgb, QRgb> fatStokTipRenk(const QString &kod) {
    using namespace Tema::Palet;
    // Parallel to fatStokTipleri, one pair for each type in the same order; a type added there
    // needs a pair here, or the index below runs past the end.
    static const QList<std::pair<QRgb, QRgb>> kRenkler{
        {mavi50, mavi700}, {yesil50, yesil700},     {sari50, sari700},
        {gok50, gok700},   {turuncu50, turuncu700}, {erguvan50, erguvan700},
    };
    const auto &tipler = fatStokTipleri();
    // "yari_mamul" stands at index 2 and so gets sari50 and sari700.
    for (qsizetype i = 0; i < tipler.size(); ++i)
        if (tipler[i].first == kod)
            return kRenkler[i];
    // Codes outside the list share a grey pair.
    return {Tema::Palet::gri50, Tema::Palet::gri600};
}

} // namespace tarvix
