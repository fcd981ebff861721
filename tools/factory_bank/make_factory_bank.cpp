// Generates the factory bank from its text table:
//   make_factory_bank <table.txt> <bank.fxb>
// The build target regenerate_factory_bank runs it on the committed files.

#include "bank_file.h"
#include "factory_bank_table.h"
#include "framework/DVSTEffect.h"
#include "output_file.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// The effect's unique ID and its version 1.0.0.
constexpr TBankIdentity kBrovane{PackFourChars('B', 'r', 'o', 'v'), 0x10000};

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_factory_bank <table.txt> <bank.fxb>\n";
    return 2;
  }
  try {
    std::ifstream table(argv[1]);
    if (!table) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    WriteWholeFile(argv[2], BankFileBytes(ReadFactoryBankTable(table), kBrovane));
  } catch (const std::exception& error) {
    std::cerr << "make_factory_bank: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
