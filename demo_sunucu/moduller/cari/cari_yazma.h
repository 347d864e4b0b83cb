#pragma once

#include <QDate>

#include <functional>

namespace tarvix::demo {
class DemoSunucu;
class DemoVeri;
struct TekrarKurali;
} // namespace tarvix::demo

namespace tarvix::demo::cari {

// The account writes: type, status, passivation, permanent delete, movements (and invoices
// marked paid), their deletion, open-invoice settlement and automatic paid marking. They change
// the documents, so balances, statements and the list follow.
void yazmalariKaydet(DemoSunucu &sunucu, std::function<DemoVeri &()> hazirla, std::function<QDate()> bugun);
// The rule the account writes with "X-Istek-Kimligi" follow: once per id, the same body again
// answers the first result, another body under a used id is refused.
const TekrarKurali &cariTekrarKurali();

// An amount as the desktop's users type it: "1.250,50", "1.500", "1.5"; blanks and "₺" ignored.
// Empty reads 0; anything else unreadable gives false.
bool turkceSayiOku(const QString &metin, double *sonuc);

} // namespace tarvix::demo::cari
