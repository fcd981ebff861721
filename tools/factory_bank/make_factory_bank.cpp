// Generates the factory bank from its text table:
//   make_factory_bank <table.txt> <bank.fxb>
// The build target regenerate_factory_bank runs it on the committed files.

#include "bank_file.h"
#include "factory_bank_table.h"
#include "framework/DVSTEffect.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// The effect's unique ID and its version 1.0.0.
constexpr TBankIdentity kBrovane{PackFourChars('B', 'r', 'o', 'v'), 0x10000};

void WriteFile(const char* path, const std::vector<std::byte>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + path);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_factory_bank <table.txt> <bank.fxb>\n";
    return 2;
  }
  try {
    std::ifstream table(argv[1]);
    if (!table) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    WriteFile(argv[2], BankFileBytes(ReadFactoryBankTable(table), kBrovane));
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
