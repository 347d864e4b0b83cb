/*
 * Keeps one key per intent in a record held by shared pointer, so a write running in calistir can
 * go on using it after the register is gone. Both calistir and the separate anahtar and sonuc
 * calls go through anahtarAl and sonucIsle.
 */
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

QString tklAnahtarUret() {
    return modulIslemIdUret();
}

TklAnahtarDefteri::TklAnahtarDefteri(Uretici uret) : kayitlar_(std::make_shared<Kayitlar>()) {
    kayitlar_->uret = uret;
}

QString TklAnahtarDefteri::anahtarAl(Kayitlar &k, const QString &niyet) {
    // Looking up before inserting matters: a second call for an open intent must return the stored
    // key, not a new one.
    auto it = k.anahtarlar.find(niyet);
    if (it == k.anahtarlar.end())
        it = k.anahtarlar.insert(niyet, k.uret ? k.uret() : tklAnahtarUret());
    return *it;
}

void TklAnahtarDefteri::sonucIsle(Kayitlar &k, const QString &niyet, const std::exception_ptr &hata) {
    // A null hata means success, so the key goes without reading an error.
    if (!hata || !TeklifHata::den(hata).belirsiz())
        k.anahtarlar.remove(niyet);
}

QString TklAnahtarDefteri::anahtar(const QString &niyet) {
    return anahtarAl(*kayitlar_, niyet);
}

bool TklAnahtarDefteri::var(const QString &niyet) const {
    return kayitlar_->anahtarlar.contains(niyet);
}

qsizetype TklAnahtarDefteri::boyut() const {
    return kayitlar_->anahtarlar.size();
}

void TklAnahtarDefteri::birak(const QString &niyet) {
    kayitlar_->anahtarlar.remove(niyet);
}

void TklAnahtarDefteri::sonuc(const QString &niyet, const std::exception_ptr &hata) {
    sonucIsle(*kayitlar_, niyet, hata);
}

TklAnahtarDefteri &teklifAnahtarDefteriProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TklAnahtarDefteri>();
}

} // namespace tarvix
